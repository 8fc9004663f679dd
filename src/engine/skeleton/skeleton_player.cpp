/*
 * Builds a skeleton and its animation state from shared data, moves them through time and draws
 * the slots. The two are made and dropped together. Each advance runs in a fixed order: update the
 * state, apply it to the skeleton, then recompute the bone transforms that DrawSlots reads.
 */
#include "engine/skeleton/skeleton_player.h"

#include "engine/core/debug_log.h"
#include "engine/render/render_context.h"

namespace eng {

void SkeletonPlayer::SetSkeletonData(SkeletonDataPtr data) {
  data_ = std::move(data);
  Initialize(true);
}

void SkeletonPlayer::Initialize(bool overwrite) {
  if (!overwrite && skeleton_) return;
  state_.reset();
  skeleton_.reset();
  if (!data_) return;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_shared<AnimationState>(data_);
  if (!initialSkin.empty() && !skeleton_->SetSkin(initialSkin))
    DebugLog::Error("Skeleton '" + data_->name() + "' on '" + std::string(OwnerName()) +
                    "': no skin '" + initialSkin + "'");
  if (!startAnimation.empty()) state_->SetAnimation(0, startAnimation, startLoop);
  // Poses at once, so a draw before the first Advance already has bone transforms to use.
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonPlayer::UseFillMaterial() {
  skeletonMaterial = Material::Create("SkeletonFill")->Instance();
}

void SkeletonPlayer::SetFillColor(Color c) {
  // A material with another effect is replaced, while a fill material already set is kept and
  // changed in place.
  if (!skeletonMaterial || skeletonMaterial->effect() != MaterialEffect::FillFlash)
    UseFillMaterial();
  skeletonMaterial->SetColor("_FillColor", c);
}

void SkeletonPlayer::SetFillPhase(float phase) {
  if (!skeletonMaterial || skeletonMaterial->effect() != MaterialEffect::FillFlash)
    UseFillMaterial();
  skeletonMaterial->SetFloat("_FillPhase", phase);
}

void SkeletonPlayer::AdvanceSkeleton(const Time& time) {
  Advance(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

void SkeletonPlayer::Advance(float seconds) {
  if (!skeleton_) return;
  // Callbacks may replace the data (and so the state) while it runs: keep it alive till done.
  std::shared_ptr<AnimationState> state = state_;
  // A zero or negative step leaves the clip time alone, but the pose below is still applied.
  if (timeScale > 0 && seconds > 0) state->Update(seconds * timeScale);
  // A callback may have cleared the data, leaving nothing to pose. If it set new data instead, the
  // members now hold the new pair, which is posed without this frame's step.
  if (!skeleton_ || !state_) return;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonPlayer::DrawSlots(RenderContext& ctx, const Affine& model, float alpha) const {
  if (!skeleton_) return;
  Color tint = skeletonColor * skeleton_->color;
  tint.a *= alpha;
  for (const Slot& slot : skeleton_->slots()) {
    const AttachmentData* a = slot.attachment;
    if (!a || !a->sprite || !a->sprite->texture) continue;
    Color c = tint * slot.color;
    if (c.a <= 0) continue;
    Vec2 native = a->sprite->UnitSize();
    // Stretches the sprite to the attachment's size: width 2 over a native 0.5 gives 4. A zero on
    // either side gives 1, which also avoids dividing by zero.
    float sx = a->width > 0 && native.x > 0 ? a->width / native.x : 1;
    float sy = a->height > 0 && native.y > 0 ? a->height / native.y : 1;
    Affine place = Affine::Trs({a->x, a->y}, a->rotation, {a->scaleX * sx, a->scaleY * sy});
    // Applied right to left: attachment placement, then bone to skeleton space, then model.
    ctx.DrawSprite(*a->sprite, model * slot.bone().skeletonTransform() * place, c,
                   skeletonMaterial.get());
  }
}

}  // namespace eng
