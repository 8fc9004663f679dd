/*
 * Runs a damage field on two countdowns in battle time, one to the next hit and one to the end.
 * OnShow loads both from the record and starts a looping clip, so the timers, not the animation,
 * end the trap. OnUpdate hits first and then tests the end.
 */
#include "battle/effects/entity_trap.h"

#include "battle/level/level_control.h"
#include "battle/records/entity_data_trap.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityTrap::OnInit(void* userData) {
  EffectLogicShared::OnInit(userData);
  trapSkeleton = FindSkeleton("trap_skeleton");
}

void EntityTrap::OnShow(void* userData) {
  EffectLogicShared::OnShow(userData);
  entityDataTrap = TakeRecord<EntityDataTrap>("Entity Trap object '{0}' entity data invaild.");
  if (!entityDataTrap) return;
  const EntityDataTrap& record = *entityDataTrap;
  ApplyGameSpeed();
  hasDurationTimer = record.DurationTime;
  // Zero makes the first unpaused update hit immediately.
  nextDamageCountdown = 0;
  transform().SetLocalScale({record.RadiusPercent, record.RadiusPercent});
  StartAnimation(record.TrapSkeletonController, "effect", true);
  transform().SetPosition(record.Position());
}

void EntityTrap::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EffectLogicShared::OnUpdate(elapseSeconds, realElapseSeconds);
  if (IsPause() || !entityDataTrap || hidden() || !levelControl) return;
  const EntityDataTrap& record = *entityDataTrap;
  float dt = BattleDelta(elapseSeconds);
  eng::Vec2 centre = transform().position();
  nextDamageCountdown -= dt;
  if (nextDamageCountdown <= 0) {
    levelControl->ExplodeOnHit(centre, record.Radius, record.DamageContext, record.HitTrigger);
    // With interval 0.5, duration 1 and steps of 0.25, updates 1 and 3 hit and update 4 ends the
    // trap.
    nextDamageCountdown = record.DamageInterval;
  }
  // A hit above may have settled the battle and hidden everything, this trap included.
  if (!entityDataTrap || hidden()) return;
  hasDurationTimer -= dt;
  if (hasDurationTimer <= 0) {
    // Called while the record is still held, since HideSelf can lead to OnHide, which clears it.
    // The trigger gets the centre read before the hit.
    if (record.HideTrigger) record.HideTrigger(centre, levelControl, record.DamageContext);
    HideSelf();
  }
}

void EntityTrap::OnHide(bool isShutdown, void* userData) {
  entityDataTrap = nullptr;
  EffectLogicShared::OnHide(isShutdown, userData);
}

}  // namespace Ombrel
