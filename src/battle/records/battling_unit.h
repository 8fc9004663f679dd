#pragma once
// A train unit's live stats for one battle, from its weapon's record and the player's stats of it.
#include <utility>

#include "base/util/bi_or_f.h"
#include "battle/records/battle_enums.h"
#include "battle/records/effect_value_info.h"

namespace Ombrel {

namespace Data {
class EquipData;
}
struct BattlingEquipInfo;

class BattlingUnit {
 public:
  // Every number 0 and no weapon record.
  BattlingUnit() = default;
  BattlingUnit(const Data::EquipData& equipData, const BattlingEquipInfo& battlingEquipInfo);
  // The unit's identity and base numbers, with its rates back at 1 and its damage changes at 0.
  static BattlingUnit CopyWithBaseRates(const BattlingUnit& source);

  // Assignment gives v, Multi source x v, Add source + v; another type gives 0.
  static BIorF CalculateValue(const BIorF& sourceValue,
                              const std::pair<BIorF, EnumEffectCalculateType>& cal);
  // Applies one effect to its stat (HP changes MaxHp, never CurrentHp); the speed rates change
  // nothing on a unit.
  void SetEffectValue(const EffectValueInfo& effect);
  void SetTarget(EnumEquipAtkTargetType target) { Target = target; }
  float GetRealizeRange() const { return Range * RangeRate; }
  void SetCurrentHp(float value) { CurrentHp = value; }

  int EquipId = 0;
  const Data::EquipData* EquipData = nullptr;
  EnumEquipAtkTargetType Target{};
  float AttackBase = 0;
  float AttackRate = 0;
  float CDBase = 0;  // seconds
  float CDRate = 0;
  float MaxHp = 0;
  float CurrentHp = 0;
  float DamageIncrease = 0;
  float DamageReduce = 0;
  float CriticalChance = 0;  // 0..1
  BIorF CriticalDamage;
  float Range = 0;
  float RangeRate = 0;
  float RotateSpeed = 0;  // degrees per second
  float ProjectileSpeed = 0;
  float ProjectileDuration = 0;  // seconds
  float DamageInterval = 0;      // seconds
  int BallisticEntityId = 0;
};

}  // namespace Ombrel
