/*
 * Shows an explosion and deals its damage within the same OnShow call. The record sets the scale,
 * the optional animation controller and the hit; completion of the animation leads through
 * HideSelf to OnHide.
 */
#include "battle/effects/entity_boom.h"

#include "battle/level/level_control.h"
#include "battle/records/entity_data_boom.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityBoom::OnInit(void* userData) {
  EffectLogicShared::OnInit(userData);
  boomSkeleton = FindSkeleton("boom_skeleton");
}

void EntityBoom::OnShow(void* userData) {
  EffectLogicShared::OnShow(userData);
  entityDataBoom = TakeRecord<EntityDataBoom>("Entity Boom object '{0}' entity data invaild.");
  if (!entityDataBoom) return;
  const EntityDataBoom& record = *entityDataBoom;
  transform().SetLocalScale({record.RadiusPercent, record.RadiusPercent});
  ApplyGameSpeed();
  StartAnimation(record.BoomSkeletonController, "effect", false);
  OnSkeletonComplete([this](eng::TrackEntry& entry) { OnBoomSkeletonComplete(entry); });
  // Comes last because a hit can end the battle and hide this blast at once; a listener added
  // after that hide would have missed its Unsubscribe.
  if (levelControl)
    levelControl->ExplodeOnHit(record.Position(), record.Radius, record.DamageContext,
                               record.HitTrigger);
}

void EntityBoom::OnBoomSkeletonComplete(eng::TrackEntry&) { HideSelf(); }

void EntityBoom::OnHide(bool isShutdown, void* userData) {
  entityDataBoom = nullptr;
  EffectLogicShared::OnHide(isShutdown, userData);
}

}  // namespace Ombrel
