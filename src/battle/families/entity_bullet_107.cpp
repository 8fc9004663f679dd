/*
 * Keeps a lasting beam on its source unit's muzzle and turns it toward the record's TargetPos,
 * either straight or sweeping across it. OnShow clears the sweep and side-ray state and gives the
 * beam its scale, first position and first angle; UpdateBulletPosAndRot then places it again,
 * turns it and counts down to the next side rays. The position has to be set before the angle is
 * worked out, because AimAngle measures from where the beam stands. HitTrigger works apart from
 * this movement and reads the family's attributes anew at every hit.
 */
#include "battle/families/entity_bullet_107.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/weapons/equip_attribute_107.h"
#include "engine/core/transform.h"

namespace Ombrel {

namespace {
// A beam's own axis when its template has no start and end points: up its local y.
constexpr eng::Vec2 kDefaultAxis{0, 1};
}  // namespace

void EntityBullet107::OnShow(void* userData) {
  EntityContinuedBallisticLogicBase::OnShow(userData);
  if (!Record() || hidden()) return;
  // Zero makes the first update send a set of side rays at once, whatever its elapsed time.
  splitRayInterval = 0;
  sweepCycle = false;
  const auto* laser = Kit::FamilyAttributes<EquipAttribute107>(levelControl);
  const float size = laser ? laser->RaySizeRate : 1;
  transform().SetLocalScale({size, size});
  FollowMuzzle();
  transform().SetLocalRotation(AimAngle());
}

void EntityBullet107::FollowMuzzle() {
  if (EntityUnitLogicBase* unit = SourceUnit()) {
    const eng::Vec2 muzzle = unit->GetBulletStartPos();
    transform().SetPosition({muzzle.x, muzzle.y});
  }
}

float EntityBullet107::AimAngle() const {
  const eng::Vec2 axis = startPoint && endPoint
                             ? endPoint->localPosition() - startPoint->localPosition()
                             : kDefaultAxis;
  return SignedAngle(axis, Record()->TargetPos - eng::Vec2(transform().position()));
}

// Halving the angles and taking the absolute dot product handles the wrap at 360 degrees: for 350
// and 10 the halves are 175 and 5, the dot is cos 170, its absolute value is cos 10, and the
// result is 20, not 340.
float EntityBullet107::RotationGap(float fromDegrees, float toDegrees) {
  // The dot product of the two rotations about z as quaternions (0, 0, sin(a/2), cos(a/2)).
  const double half = std::numbers::pi / 360.0;
  const double a = fromDegrees * half, b = toDegrees * half;
  const double dot = std::min(1.0, std::abs(std::cos(a) * std::cos(b) + std::sin(a) * std::sin(b)));
  // Gaps under about 0.16 degrees count as none.
  if (dot > 0.999999) return 0;
  return float(2 * std::acos(dot) * 180 / std::numbers::pi);
}

void EntityBullet107::Sweep(float elapseSeconds, float aim) {
  const float z = transform().localRotation();
  // The limit is tested before the turn, so the beam can pass it by up to one frame's step. With
  // the aim at 0, z at -31 and a 0.05 second frame, the direction flips and the 3 degree turn
  // brings z to -28.
  if (RotationGap(z, aim) >= kSweepTurnBack) sweepCycle = !sweepCycle;
  const float turn = kSweepSpeed * elapseSeconds;
  transform().SetLocalRotation(sweepCycle ? z + turn : z - turn);
}

void EntityBullet107::UpdateBulletPosAndRot(float elapseSeconds) {
  const auto* laser = Kit::FamilyAttributes<EquipAttribute107>(levelControl);
  FollowMuzzle();
  const float aim = AimAngle();
  if (laser && laser->SweepRay)
    Sweep(elapseSeconds, aim);
  else
    transform().SetLocalRotation(aim);
  if (laser && laser->SplitRay) {
    splitRayInterval -= elapseSeconds;
    if (splitRayInterval <= 0) {
      // The wait restarts in full instead of carrying the overshoot, so one long frame sends one
      // set, not several.
      splitRayInterval = kSideRayInterval;
      EmitSideRays();
    }
  }
}

void EntityBullet107::EmitSideRays() {
  const BallisticContext* context = Context();
  const auto* laser = Kit::FamilyAttributes<EquipAttribute107>(levelControl);
  if (!context || !laser || !levelControl) return;
  const eng::Vec2 from = transform().position();
  const eng::Vec2 aim = Kit::Direction(from, Record()->TargetPos);
  for (int i = 0; i < kSideRayCount; ++i) {
    // A draw of 0.25 gives -60 + 120 * 0.25 = -30 degrees; 0.5 gives the aim itself.
    const float spread = -kSideRaySpread + 2 * kSideRaySpread * Kit::Chance();
    const eng::Vec2 dir = Kit::Rotate(aim, spread);
    BallisticContextPtr ray = Kit::CopyShot(*context, EnumEntity::Bullet_107_1, context->LastHitNum,
                                            laser->SplitRayDamageRate());
    ray->Duration = kSideRayDuration;
    // The plain lasting shot neither moves nor turns: the ray stands along its direction from
    // its show, as its template's axis runs up its local y.
    levelControl->CreateUnitBallistic(ray, from, from + dir, nullptr,
                                      SignedAngle(kDefaultAxis, dir));
  }
}

bool EntityBullet107::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  const auto* laser = Kit::FamilyAttributes<EquipAttribute107>(levelControl);
  if (!laser || !hitMonster) return false;
  if (laser->ReduceSpeed)
    hitMonster->AddBuff(Kit::SlowDownStatus(BuffTag::SlowDown10704, laser->ReduceSpeedDuration,
                                            laser->ReduceSpeedRate));
  if (laser->IncreaseDamage)
    hitMonster->AddBuff(Kit::DamageIncreaseStatus(
        BuffTag::DamageIncrease10705, laser->IncreaseDamageDuration, laser->IncreaseDamageRate));
  // The push takes the record's two points, not the beam's present rotation, so sweeping does not
  // change its direction.
  if (laser->HighEnergyRay && laser->HighEnergyRayRepulse && Record())
    Kit::PushAlong(hitMonster, Record()->StartPos, Record()->TargetPos,
                   laser->HighEnergyRayRepulseForce());
  return false;
}

}  // namespace Ombrel
