#include "battle/records/damage_context.h"

#include <algorithm>
#include <string>

#include "battle/records/battling_monster.h"
#include "battle/records/battling_unit.h"
#include "engine/core/debug_log.h"
#include "engine/random/random_stream.h"
#include "fmt/format.h"

namespace Ombrel {

DamageContext::DamageContext()
    : sourceAtk(0),
      damageRate(0),
      damageIncrease(0),
      criticalDamage(0),
      targetDef(0),
      targetDamageReduce(0),
      targetCurrentHealth(0),
      targetMaxHealth(0),
      damageTags(std::make_shared<std::vector<DamageTag>>()),
      damageEffects(std::make_shared<std::vector<EnumPreferenceEffect>>()) {}

void DamageContext::SetSourceInfo(const BattlingUnit& unit, const BIorF& rate) {
  // Multiplied as big numbers: an attack whose float product would overflow carries on exactly.
  sourceAtk = BIorF(unit.AttackBase) * BIorF(unit.AttackRate);
  criticalChance = unit.CriticalChance;
  sourceEquipId = unit.EquipId;
  criticalDamage = unit.CriticalDamage;
  damageRate = rate;
  damageIncrease = BIorF(0);
}

void DamageContext::SetSourceInfo(const BattlingMonster& monster, const BIorF& rate) {
  sourceAtk = monster.AttackBase * BIorF(monster.AttackRate);
  criticalChance = 0;
  criticalDamage = BIorF(1);
  sourceEquipId = 0;
  damageRate = rate;
  damageIncrease = BIorF(0);
}

void DamageContext::SetTargetInfo(const BattlingUnit& unit, const BIorF& currentHealth) {
  targetDef = BIorF(0);
  targetDamageReduce = BIorF(unit.DamageReduce);
  targetCurrentHealth = currentHealth;
  targetMaxHealth = BIorF(unit.MaxHp);
}

void DamageContext::SetTargetInfo(const BattlingMonster& monster, const BIorF& currentHealth) {
  targetDef = BIorF(0);
  targetDamageReduce = BIorF(monster.DamageReduce);
  targetCurrentHealth = currentHealth;
  targetMaxHealth = monster.MaxHealth;
}

void DamageContext::SetExtraDamageInfo(const EffectValueInfo& effect) {
  const std::pair<BIorF, EnumEffectCalculateType> cal{effect.value, effect.calculateType};
  switch (effect.effectType) {
    case EnumEffectType::DamageIncrease:
      damageIncrease = BattlingUnit::CalculateValue(damageIncrease, cal);
      break;
    case EnumEffectType::CriticalChance:
      criticalChance = BattlingUnit::CalculateValue(BIorF(criticalChance), cal).f;
      break;
    case EnumEffectType::DamageReduce:
      targetDamageReduce = BattlingUnit::CalculateValue(targetDamageReduce, cal);
      break;
    default:
      break;
  }
}

bool DamageContext::HasTag(DamageTag tag) const {
  return std::find(damageTags->begin(), damageTags->end(), tag) != damageTags->end();
}

bool DamageContext::HasEffect(EnumPreferenceEffect effect) const {
  return std::find(damageEffects->begin(), damageEffects->end(), effect) != damageEffects->end();
}

BIorF DamageContext::CalculateDamage(eng::RandomStream& random) {
  BIorF attack = sourceAtk;
  const float roll = random.Range(0.0f, 1.0f);
  critical = false;
  // The draw can be exactly 1: a chance of 1 or more crits all the same.
  if (criticalChance > roll || criticalChance >= 1) {
    AddEffect(EnumPreferenceEffect::Critical);
    critical = true;
    attack = attack * criticalDamage;
  }
  const BIorF factor = BIorF::Max(BIorF(1) + damageIncrease - targetDamageReduce, BIorF(0));
  return attack * damageRate * factor + BIorF(targetMaxHealthDamageRate) * targetMaxHealth;
}

void DamageContext::LogValues() const {
  eng::DebugLog::Log(
      fmt::format("Log DamageContext.\n sourceATK:{0},\n damageRate:{1},\n damageIncrease:{2},\n "
                  "targetDef:{3},\n "
                  "targetDamageReduce:{4},\n",
                  sourceAtk.f, damageRate.f, damageIncrease.f, targetDef.f, targetDamageReduce.f));
}

}  // namespace Ombrel
