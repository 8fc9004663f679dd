/*
 * Fades a corpse by counting a timer down and writing the remaining share as alpha. OnShow plays
 * the death clip and refills the timer, OnUpdate lowers it, and at zero the record's controller is
 * asked to hide the entity. The record pointer doubles as the active flag: while it is null,
 * updates do nothing.
 */
#include "battle/effects/entity_death_unit.h"

#include <algorithm>

#include "battle/level/level_control.h"
#include "battle/records/entity_data_death_unit.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Ombrel {

namespace {
constexpr const char* kTintMaterial = "Spine-Skeleton-Tint";
}

void EntityDeathUnit::OnInit(void* userData) {
  EntityLogicEx::OnInit(userData);
  eng::GameObject* child = gameObject().Find("corpse_skeleton");
  corpseSkeleton = child ? child->GetComponent<eng::SkeletonAnimation>() : nullptr;
}

void EntityDeathUnit::OnShow(void* userData) {
  EntityLogicEx::OnShow(userData);
  entityDataDeathUnit = dynamic_cast<EntityDataDeathUnit*>(m_EntityData);
  if (!entityDataDeathUnit) {
    eng::DebugLog::Error("show entity with EntityDataDeathUnit failed");
    return;
  }
  if (corpseSkeleton) {
    // SetAlpha keeps writing to this material, so the corpse takes an instance instead of using
    // the created material directly.
    corpseSkeleton->skeletonMaterial = eng::Material::Create(kTintMaterial)->Instance();
    if (eng::AnimationState* state = corpseSkeleton->animationState())
      state->SetAnimation(0, "hit_die", false);
  }
  duration = kFadeTime;
  // Undoes the transparency left by an earlier show.
  SetAlpha(1);
}

void EntityDeathUnit::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (isPause_ || !entityDataDeathUnit) return;
  // A speedUpRate of 2 shortens the 20 s fade to 10 s.
  duration -= speedUpRate * elapseSeconds;
  // With 5 s left the alpha is 5 / 20 = 0.25; max stops the last step from going below 0.
  SetAlpha(std::max(duration, 0.f) / kFadeTime);
  if (duration <= 0) {
    duration = kFadeTime;
    // The controller is reached through the record, so this has to come before the pointer is
    // cleared.
    if (LevelControl* control = entityDataDeathUnit->LevelControl) control->HideEntity(Id());
    entityDataDeathUnit = nullptr;  // one hide per show
  }
}

// Writes the same alpha to the material's colour and to the skeleton's own colour.
void EntityDeathUnit::SetAlpha(float alpha) {
  if (!corpseSkeleton) return;
  if (corpseSkeleton->skeletonMaterial)
    corpseSkeleton->skeletonMaterial->SetColor("_Color", {1, 1, 1, alpha});
  corpseSkeleton->skeletonColor.a = alpha;
}

void EntityDeathUnit::OnHide(bool isShutdown, void* userData) {
  entityDataDeathUnit = nullptr;
  EntityLogicEx::OnHide(isShutdown, userData);
}

}  // namespace Ombrel
