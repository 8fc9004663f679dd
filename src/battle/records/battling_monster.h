#pragma once
// A spawned monster's battle stats, from its monster record. Statuses rebuild them from a copy
// with the rates at their base (CopyWithBaseRates) plus the merged effects of every status.
#include <string>
#include <vector>

#include "base/util/bi_or_f.h"
#include "battle/records/effect_value_info.h"

namespace Ombrel {

namespace Data {
class MonsterData;
}

class BattlingMonster {
 public:
  explicit BattlingMonster(const Data::MonsterData& monsterData);
  // Identity and base values as they stand (scaled health included), with AttackRate,
  // MoveSpeedRate and AttackSpeedRate back at 1 and DamageReduce at 0.
  static BattlingMonster CopyWithBaseRates(const BattlingMonster& source);

  // AttackBase and HP change the big numbers AttackBase and MaxHealth; AttackRate,
  // AttackSpeedRate, MoveSpeedRate and DamageReduce their floats; other kinds are ignored.
  void SetEffectValue(const EffectValueInfo& effect);
  // One Add effect of effectType from a list of that type: for the speed rates the strongest
  // speed-up or slow-down, or the two added when both exist; for the others the sum.
  static EffectValueInfo MergeEffectValueInfo(EnumEffectType effectType,
                                              const std::vector<EffectValueInfo>& effects);

  int MonsterId = 0;
  const Data::MonsterData* MonsterData = nullptr;
  BIorF AttackBase;
  float AttackRate = 1;
  BIorF MaxHealth;
  float DamageReduce = 0;
  float MoveSpeed = 0;
  float MoveSpeedRate = 1;
  float AttackDurationBase = 0;  // seconds
  float AttackSpeedRate = 1;
  float ProjectileEntityId = 0;
  std::string MonsterSkeleton;
  float Range = 0;            // world units
  float ProjectileSpeed = 0;  // world units per second
  int Exp = 0;
  int ChestValue = 0;
};

}  // namespace Ombrel
