#pragma once
// Everything one hit needs to compute its damage, and the damage formula. A copy has its own
// numbers but shares the tag and effect lists with the context it was copied from, so a mark
// added to either shows on both.
#include <memory>
#include <vector>

#include "base/util/bi_or_f.h"
#include "battle/records/battle_enums.h"
#include "battle/records/effect_value_info.h"

namespace eng {
class RandomStream;
}

namespace Ombrel {

class BattlingUnit;
class BattlingMonster;

class DamageContext {
 public:
  // Every number 0 and two new empty lists.
  DamageContext();
  DamageContext(const DamageContext& damageContext) = default;
  DamageContext& operator=(const DamageContext& damageContext) = default;

  // The attacker: attack x rate, its critical chance and factor, its equipment id as the source
  // family; damage increase back to 0.
  void SetSourceInfo(const BattlingUnit& battlingUnit, const BIorF& rate);
  // A monster never crits: chance 0, factor 1.
  void SetSourceInfo(const BattlingMonster& battlingMonster, const BIorF& rate);
  void SetDamageRate(const BIorF& rate) { damageRate = rate; }
  void AddDamageRate(const BIorF& deltaRate) { damageRate = damageRate + deltaRate; }
  void SetMaxHpDamageRate(float rate) { targetMaxHealthDamageRate = rate; }
  void SetTargetInfo(const BattlingUnit& battlingUnit, const BIorF& currentHealth);
  void SetTargetInfo(const BattlingMonster& battlingMonster, const BIorF& currentHealth);
  // A status's adjustment of the hit: DamageIncrease, CriticalChance or DamageReduce.
  void SetExtraDamageInfo(const EffectValueInfo& effect);
  void AddTag(DamageTag tag) { damageTags->push_back(tag); }
  void AddEffect(EnumPreferenceEffect effect) { damageEffects->push_back(effect); }
  bool HasTag(DamageTag tag) const;
  bool HasEffect(EnumPreferenceEffect effect) const;

  // attack (times the critical factor when the roll from `random` crits) x damage rate x
  // max(1 + damage increase - target damage reduction, 0), plus the target's maximum health
  // times its rate. The roll is always drawn, so a stream's later numbers do not depend on it.
  BIorF CalculateDamage(eng::RandomStream& random);
  // The source numbers, to the debug log.
  void LogValues() const;

  BIorF sourceAtk;
  BIorF damageRate;
  BIorF damageIncrease;
  float criticalChance = 0;
  BIorF criticalDamage;
  BIorF targetDef;
  BIorF targetDamageReduce;
  BIorF targetCurrentHealth;
  BIorF targetMaxHealth;
  float targetMaxHealthDamageRate = 0;
  int sourceEquipId = 0;  // the weapon that dealt it (0: a monster or none)
  DamagePath path = DamagePath::Direct;
  bool critical = false;  // the last CalculateDamage crit
  std::shared_ptr<std::vector<DamageTag>> damageTags;
  std::shared_ptr<std::vector<EnumPreferenceEffect>> damageEffects;
};

}  // namespace Ombrel
