/*
 * The shell's strike lays a blast and throws the fire shots, then ends in the base class's step.
 * The blast calls BoomTrigger for each monster it damaged, and that lays the burn, which in turn
 * carries FireIntervalTrigger and BurnKilledTrigger. These three are static and find the
 * attributes again through the level control, so they need no living shell.
 */
#include "battle/families/entity_bullet_101.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_101.h"
#include "engine/core/transform.h"

namespace Ombrel {

namespace {
const Kit::AngleTable& SmallFireTable() {
  static const Kit::AngleTable table("howitzer fire shots", {0, -5, 5});
  return table;
}
}  // namespace

std::vector<float> EntityBullet101::SmallFireAngles(int smallFireCount) {
  return SmallFireTable().Take(smallFireCount);
}

bool EntityBullet101::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_Howitzer);
  const BallisticContext* context = Context();
  const auto* howitzer = Kit::FamilyAttributes<EquipAttribute101>(levelControl);
  if (context && howitzer && hitMonster) {
    Kit::CreateStrikeBoom(levelControl, EnumEntity::Boom_101, transform().position(),
                          howitzer->vBoomArea, context->DamageContext, howitzer->BoomDamageRate(),
                          &EntityBullet101::BoomTrigger);
    const eng::Vec2 p = hitMonster->HitPointPosition();
    for (eng::Vec2 target :
         Kit::ReflectedFanTargets(p, SmallFireAngles(howitzer->SmallFireCount))) {
      // Each fire shot strikes once and passes over the monster it starts from; otherwise it would
      // hit that monster at once.
      auto fire = Kit::CopyShot(*context, EnumEntity::Bullet_101_1, 1,
                                howitzer->SmallFireDamageRate(), hitMonster->Id());
      levelControl->CreateUnitBallistic(fire, p, target, nullptr);
    }
  }
  return EntityPublicBallisticLogicBase::HitTrigger(hitMonster);
}

void EntityBullet101::BoomTrigger(eng::Vec2 boomCenterPos, LevelControl* levelControl,
                                  EntityMonsterLogicBase* hitMonster,
                                  const DamageContextPtr& damageContext) {
  const auto* howitzer = Kit::FamilyAttributes<EquipAttribute101>(levelControl);
  if (!howitzer || !hitMonster) return;
  // The push comes before the burn's tests, so it does not depend on the fire buff.
  Kit::Push(hitMonster, boomCenterPos, howitzer->BoomRepulseForce());
  // A monster the blast has killed gets no burn, and so no death blast from this hit.
  if (!howitzer->BoomFire || hitMonster->IsDead()) return;
  Kit::StatusSpec burn;
  burn.tag = BuffTag::Burn10107;
  burn.duration = howitzer->BoomFireDuration;
  burn.interval = 1;
  burn.tick = &EntityBullet101::FireIntervalTrigger;
  burn.tickDamage = damageContext;
  burn.tickDamageRate = howitzer->BoomFireDamageRate();
  // The death blast has its own damage and rate beside the tick's. Without the buff the status
  // carries no killed step at all.
  if (howitzer->BoomFireKilledBoom) {
    burn.killed = &EntityBullet101::BurnKilledTrigger;
    burn.killedDamage = damageContext;
    burn.killedDamageRate = howitzer->KilledBoomDamageRate();
  }
  hitMonster->AddBuff(Kit::MakeStatus(burn));
}

void EntityBullet101::FireIntervalTrigger(LevelControl* levelControl,
                                          EntityMonsterLogicBase* triggerMonster,
                                          const DamageContextPtr& damageContext) {
  const auto* howitzer = Kit::FamilyAttributes<EquipAttribute101>(levelControl);
  if (!triggerMonster || !damageContext) return;
  // The share of maximum health is written into the tick's own damage just before it is dealt. If
  // the attributes are not found, the tick still deals its plain damage.
  if (howitzer && howitzer->BoomFireExtraDamageRate > 0)
    damageContext->SetMaxHpDamageRate(howitzer->BoomFireExtraDamageRate);
  triggerMonster->ReceiveDamage(damageContext);
}

void EntityBullet101::BurnKilledTrigger(LevelControl* levelControl,
                                        EntityMonsterLogicBase* triggerMonster,
                                        const DamageContextPtr& damageContext) {
  const auto* howitzer = Kit::FamilyAttributes<EquipAttribute101>(levelControl);
  if (!howitzer || !triggerMonster) return;
  // The shell that laid the burn is long gone; the dying monster is where the blast belongs.
  Kit::BoomSpec boom;
  boom.entity = EnumEntity::Boom_101;
  boom.position = triggerMonster->HitPointPosition();
  // The radius decides who is hit, while the percent below scales the drawn blast; both come from
  // the same area value and must change together.
  boom.radius = howitzer->KilledBoomArea();
  boom.radiusPercent = howitzer->vKilledBoomArea.RateValue;
  boom.damage = damageContext;
  Kit::CreateBoom(levelControl, boom);
}

}  // namespace Ombrel
