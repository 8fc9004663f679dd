/*
 * Turns an arc toward its target vector, plays it once and fires the record's trigger at the end.
 * OnInit finds the skeleton and the two end points, OnShow sets the angle and starts the clip, and
 * the completion listener closes the show.
 */
#include "battle/effects/entity_shock.h"

#include "battle/projectiles/ballistic_logic_shared.h"
#include "battle/records/entity_data_shock.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityShock::OnInit(void* userData) {
  EffectLogicShared::OnInit(userData);
  shockSkeleton = FindSkeleton("shock_skeleton");
  headPoint = ChildTransform("head_point");
  tailPoint = ChildTransform("tail_point");
}

void EntityShock::OnShow(void* userData) {
  EffectLogicShared::OnShow(userData);
  entityDataShock = TakeRecord<EntityDataShock>("Entity Shock '{0}' entity data invaild.");
  if (!entityDataShock) return;
  // Local positions do not change with the arc's own rotation, so the angle is right even when an
  // earlier show left it turned.
  if (headPoint && tailPoint)
    transform().SetRotation(BallisticLogicShared::SignedAngle(
        headPoint->localPosition() - tailPoint->localPosition(), entityDataShock->TargetV));
  ApplyGameSpeed();
  StartAnimation(nullptr, "animation", false);
  OnSkeletonComplete([this](eng::TrackEntry& entry) { OnShockSkeletonComplete(entry); });
}

void EntityShock::OnShockSkeletonComplete(eng::TrackEntry&) {
  if (hidden() || !entityDataShock) return;
  // The trigger goes before the hide, because OnHide clears the record that holds it.
  if (entityDataShock->HitTrigger) entityDataShock->HitTrigger();
  HideSelf();
}

void EntityShock::OnHide(bool isShutdown, void* userData) {
  entityDataShock = nullptr;
  EffectLogicShared::OnHide(isShutdown, userData);
}

}  // namespace Ombrel
