/*
 * Moves a shot in a straight line to a fixed point and triggers its impact there. OnShow and
 * UpdateHitTarget both use Aim to set the velocity, while OnUpdate decides arrival by distance to
 * the record's TargetPos and not by time flown. On arrival HitPointBallisticObjectHit runs
 * HitTrigger and hides the shot if that returns true and the show is still the same.
 */
#include "battle/projectiles/entity_hit_point_ballistic_logic_base.h"

#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "engine/core/transform.h"

namespace Ombrel {

void EntityHitPointBallisticLogicBase::OnShow(void* userData) {
  ResetFlight();
  if (!ShowRecord(userData)) return;
  SetIsPause(false);
  const auto& record = *Record();
  float speed = record.BallisticContext->BulletSpeed *
                (levelControl ? levelControl->levelDistanceSpeedRate : 1);
  if (speed <= 0) return RefuseFlight("its speed is not above 0");
  Aim(record.StartPos, record.TargetPos, speed);
}

void EntityHitPointBallisticLogicBase::Aim(eng::Vec2 startPos, eng::Vec2 targetPos, float speed) {
  hasFlownTime = 0;
  eng::Vec2 toTarget = targetPos - startPos;
  // A target on the start leaves the velocity at zero: the shot resolves in its first step.
  allFlyTime = speed > 0 ? toTarget.Length() / speed : 0;
  // For a start of (0, 0), a target of (3, 4) and speed 10, the time is 0.5 and the velocity (6,
  // 8).
  velocityX = allFlyTime > 0 ? toTarget.x / allFlyTime : 0;
  velocityY = allFlyTime > 0 ? toTarget.y / allFlyTime : 0;
}

void EntityHitPointBallisticLogicBase::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  BallisticFlightBase::OnUpdate(elapseSeconds, realElapseSeconds);
  if (IsPause() || !Record() || hidden()) return;
  float dt = BattleDelta(elapseSeconds);
  UpdateBulletRotation(dt);
  const BallisticContext& context = *Record()->BallisticContext;
  float step = dt * context.BulletSpeed * (levelControl ? levelControl->levelDistanceSpeedRate : 1);
  eng::Vec2 target = Record()->TargetPos;
  eng::Vec2 p = transform().position();
  // Snaps to the target when this step would reach or pass it: with a step of 1 and 0.8 left, the
  // shot lands now. Without this it would overshoot and fly on, as the velocity is not aimed
  // again.
  if (eng::Vec2::Distance(p, target) <= step) {
    transform().SetPosition(target);
    HitPointBallisticObjectHit();
  } else {
    transform().SetPosition({p.x + velocityX * dt, p.y + velocityY * dt});
    hasFlownTime += dt;
  }
}

void EntityHitPointBallisticLogicBase::HitPointBallisticObjectHit() {
  if (!Record()) return;
  const int show = Id();
  const BallisticContextPtr held = HeldContext();  // the family's trigger reads it after its kills
  // If HitTrigger returns false and the shot stays shown on its target, the next unpaused update
  // finds a distance of 0 and runs the impact again.
  if (HitTrigger(transform().position()) && !hidden() && Record() && Id() == show) HideSelf();
}

void EntityHitPointBallisticLogicBase::UpdateHitTarget(eng::Vec2 startPos, eng::Vec2 targetPos) {
  if (!Record()) return;
  // The record must change along with the velocity, since OnUpdate tests arrival against the
  // record's target.
  Record()->UpdateTarget(startPos, targetPos);
  transform().SetPosition(startPos);
  Aim(startPos, targetPos, Record()->BallisticContext->BulletSpeed);
}

}  // namespace Ombrel
