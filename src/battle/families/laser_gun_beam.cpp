/*
 * Supplies the steps for steering a beam: lock a monster, work out where the end may go this step,
 * then turn and stretch the beam to that point. The lock is kept as an id in the ballistic
 * context, so it carries over from one step to the next. The pose is reset on each show, before
 * the base class runs.
 */
#include "battle/families/laser_gun_beam.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_108.h"
#include "engine/core/transform.h"

namespace Ombrel {

void LaserGunBeam::OnShow(void* userData) {
  transform().SetLocalRotation(0);
  transform().SetLocalScale({1, 1});
  EntityContinuedBallisticLogicBase::OnShow(userData);
}

eng::Vec2 LaserGunBeam::GetEndPointPos() const {
  return endPoint ? endPoint->position() : transform().position();
}

EntityMonsterLogicBase* LaserGunBeam::LockTarget() {
  BallisticContext* context = Context();
  if (!context || !levelControl) return nullptr;
  const auto& monsters = levelControl->levelBattlingData.dicMonsters;
  if (auto it = monsters.find(context->TargetMonsterEntityId);
      it != monsters.end() && it->second && it->second->Available())
    return it->second;
  EntityMonsterLogicBase* next = levelControl->FindRandomMonster(nullptr);
  if (next) context->TargetMonsterEntityId = next->Id();
  return next;
}

// Only computes the point; nothing moves here. Speed 8, rate 1.5 and 0.05 s allow 0.6: a target
// 0.5 away is taken and resting is set, one 2 away gets a point 0.6 along the way. Without the
// family's attributes the step is 0 and the end stays put.
eng::Vec2 LaserGunBeam::FocusPoint(eng::Vec2 target, float elapseSeconds, bool& resting) const {
  const auto* laser = Kit::FamilyAttributes<EquipAttribute108>(levelControl);
  const float step = laser ? laser->FocusSpeed * laser->FocusTimeRate * elapseSeconds : 0;
  const eng::Vec2 end = GetEndPointPos();
  resting = eng::Vec2::Distance(end, target) <= step;
  if (resting) return target;
  return end + Kit::Direction(end, target) * step;
}

void LaserGunBeam::AimAndStretch(eng::Vec2 p) {
  if (!startPoint || !endPoint) return;
  // Local positions leave out the beam's present turn and stretch; world positions would feed the
  // last stretch into the next.
  const eng::Vec2 axis = endPoint->localPosition() - startPoint->localPosition();
  const float axisLength = axis.Length();
  // Start and end nearly on one spot give no direction and would make the division below blow up.
  if (axisLength < Kit::kMinDirectionLength) return;
  const eng::Vec2 toP = p - transform().position();
  transform().SetLocalRotation(SignedAngle(axis, toP));
  // Stretches local y alone, so the width stays: an axis of 4 and a point 10 away give 2.5.
  transform().SetLocalScale({1, toP.Length() / axisLength});
}

void LaserGunBeam::LayBurn(EntityMonsterLogicBase* monster, const EquipAttribute108& laser) const {
  const BallisticContext* context = Context();
  if (!laser.Burn || !monster || !context) return;
  Kit::StatusSpec burn;
  burn.tag = BuffTag::Burn10811;
  burn.duration = laser.BurnDuration;
  burn.interval = 1;
  burn.tick = &LaserGunBeam::FireIntervalTrigger;
  // The tick damage comes from the beam's own record, with the burn's rate given beside it, so the
  // beam's rate is not changed here.
  burn.tickDamage = context->DamageContext;
  burn.tickDamageRate = laser.BurnDamageRate();
  monster->AddBuff(Kit::MakeStatus(burn));
}

void LaserGunBeam::FireIntervalTrigger(LevelControl*, EntityMonsterLogicBase* triggerMonster,
                                       const DamageContextPtr& damageContext) {
  if (triggerMonster && damageContext) triggerMonster->ReceiveDamage(damageContext);
}

void LaserGunBeam::EndWithoutTarget() {
  ReleaseSourceUnit();
  HideSelf();  // once: the carriage may have hidden it already
}

}  // namespace Ombrel
