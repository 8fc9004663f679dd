/*
 * Carries the steps that effects with a skeleton share from show to hide. A subclass finds its
 * skeleton once at init; at each show it takes its record, which also rearms HideSelf, then
 * applies the game speed, starts the animation and may add a completion listener. These helpers
 * all work on the skeleton kept by FindSkeleton, and do nothing to it when none was found.
 */
#include "battle/effects/effect_logic_shared.h"

#include "battle/level/level_control.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Ombrel {

eng::SkeletonAnimation* EffectLogicShared::FindSkeleton(std::string_view child) {
  eng::GameObject* object = gameObject().Find(child);
  skeleton_ = object ? object->GetComponent<eng::SkeletonAnimation>() : nullptr;
  return skeleton_;
}

void EffectLogicShared::ApplyGameSpeed() {
  if (!levelControl) return;
  isPause_ = levelControl->levelBattlingData.isPause;
  if (skeleton_ && skeleton_->animationState())
    skeleton_->animationState()->timeScale = levelControl->levelBattlingData.gameSpeed;
}

void EffectLogicShared::StartAnimation(
    const std::function<void(eng::SkeletonAnimation*)>& controller, std::string_view clip,
    bool loop) {
  if (!skeleton_) return;
  eng::AnimationState* state = skeleton_->animationState();
  // Drops what an earlier show left playing, also when a controller then starts its own animation.
  if (state) state->ClearTracks();
  if (controller)
    controller(skeleton_);
  else if (state)
    state->SetAnimation(0, clip, loop);
}

void EffectLogicShared::OnSkeletonComplete(std::function<void(eng::TrackEntry&)> onComplete) {
  // Removing the previous listener first keeps at most one registered.
  Unsubscribe();
  eng::AnimationState* state = skeleton_ ? skeleton_->animationState() : nullptr;
  if (state) completeListener_ = state->Complete.Add(std::move(onComplete));
}

void EffectLogicShared::Unsubscribe() {
  eng::AnimationState* state = skeleton_ ? skeleton_->animationState() : nullptr;
  if (state && completeListener_) state->Complete.Remove(completeListener_);
  completeListener_ = 0;
}

void EffectLogicShared::HideSelf() {
  if (hidden_) return;
  // Set before the call, so that a nested HideSelf returns at once.
  hidden_ = true;
  if (levelControl) levelControl->HideEntity(Id());
}

// Game speed 2 turns a 0.1 s frame into 0.2 s; without a controller no battle time passes.
float EffectLogicShared::BattleDelta(float elapseSeconds) const {
  return levelControl ? elapseSeconds * levelControl->levelBattlingData.gameSpeed : 0;
}

void EffectLogicShared::OnHide(bool isShutdown, void* userData) {
  Unsubscribe();
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

}  // namespace Ombrel
