/*
 * Contact callbacks all lead to OnContactStay, which uses DicHitMonsters to decide whether a touch
 * counts as a hit. A counted hit goes through the base class to HitTrigger, which lays the push
 * and the statuses. OnUpdate runs the waits down and drops those that are over, which opens the
 * monster to the next hit.
 */
#include "battle/families/entity_bullet_102.h"

#include <vector>

#include "battle/kit/weapon_kit.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/weapons/equip_attribute_102.h"

namespace Ombrel {

void EntityBullet102::OnShow(void* userData) {
  EntityPublicBallisticLogicBase::OnShow(userData);
  // Waits left from an earlier showing would make the barrel pass through monsters it should hit.
  DicHitMonsters.clear();
}

void EntityBullet102::OnContactBegin(eng::Collider2D& other) { OnContactStay(other); }

void EntityBullet102::OnContactStay(eng::Collider2D& other) {
  if (!Record() || hidden()) return;
  EntityMonsterLogicBase* monster = MonsterOf(other);
  if (!monster || DicHitMonsters.contains(monster->Id())) return;
  const auto* barrel = Kit::FamilyAttributes<EquipAttribute102>(levelControl);
  // The wait is entered before the hit is dealt, so a further contact with this monster is already
  // turned away. Without the family's attributes the interval is that of a default set.
  DicHitMonsters[monster->Id()] = barrel ? barrel->BulletDamageInterval
                                         : EquipAttribute102(nullptr, nullptr).BulletDamageInterval;
  PublicBallisticObjectHit(monster);
}

void EntityBullet102::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityPublicBallisticLogicBase::OnUpdate(elapseSeconds, realElapseSeconds);
  if (IsPause() || hidden()) return;
  const float dt = BattleDelta(elapseSeconds);
  std::vector<int> ids;
  ids.reserve(DicHitMonsters.size());
  // The ids are copied first because erasing an entry inside a loop over the map itself would
  // invalidate its iterator. With a wait of 0.5 and steps of 0.25, the entry goes at the second
  // update and the next contact hits again.
  for (const auto& [id, wait] : DicHitMonsters) ids.push_back(id);
  for (int id : ids) {
    float& wait = DicHitMonsters[id];
    wait -= dt;
    if (wait <= 0) DicHitMonsters.erase(id);
  }
}

bool EntityBullet102::HitTrigger(EntityMonsterLogicBase* hitMonster) {
  Kit::PlaySound(EnumSound::Sound_Hit_OilBarrel);
  const BallisticContext* context = Context();
  const auto* barrel = Kit::FamilyAttributes<EquipAttribute102>(levelControl);
  if (!context || !barrel || !hitMonster) return false;
  hitMonster->AddBuff(Kit::SlowDownStatus(BuffTag::SlowDown102, barrel->ReduceSpeedDuration,
                                          barrel->ReduceSpeedRate));

  const auto* record = Record();
  Kit::PushAlong(hitMonster, record->StartPos, record->TargetPos, barrel->BulletRepulseForce());

  if (barrel->DamageIncreaseBuff)
    hitMonster->AddBuff(Kit::DamageIncreaseStatus(
        BuffTag::DamageIncrease10204, barrel->DamageBuffDuration, barrel->DamageBuffRate));
  // The probability is tested first, so no random number is drawn while the stun is not available.
  if (barrel->StunProbability > 0 && Kit::Chance() < barrel->StunProbability) {
    Kit::StatusSpec stun;
    stun.tag = BuffTag::Stun;
    stun.duration = barrel->StunDuration;
    hitMonster->AddBuff(Kit::MakeStatus(stun));
  }
  if (barrel->Fire)
    hitMonster->AddBuff(Kit::BurnStatus(BuffTag::Burn10210, barrel->FireDuration,
                                        &EntityBullet102::FireIntervalTrigger,
                                        context->DamageContext, barrel->FireDamageRate()));
  // The base class's strike step is left out here on purpose of the barrel's flight: false keeps
  // it rolling after the hit.
  return false;
}

void EntityBullet102::FireIntervalTrigger(LevelControl*, EntityMonsterLogicBase* triggerMonster,
                                          const DamageContextPtr& damageContext) {
  if (triggerMonster && damageContext) triggerMonster->ReceiveDamage(damageContext);
}

}  // namespace Ombrel
