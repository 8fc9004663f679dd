#include "battle/records/battling_monster.h"

#include <algorithm>

#include "battle/records/battling_unit.h"
#include "data/stores/combat/monster_data.h"

namespace Ombrel {

BattlingMonster::BattlingMonster(const Data::MonsterData& data)
    : MonsterId(data.Id()),
      MonsterData(&data),
      AttackBase(static_cast<int32_t>(data.Atk())),
      MaxHealth(static_cast<int32_t>(data.HP())),
      MoveSpeed(data.MoveSpeed()),
      AttackDurationBase(data.AtkDuration()),
      ProjectileEntityId(static_cast<float>(data.ProjectileEntityId())),
      Range(data.Range()),
      ProjectileSpeed(static_cast<float>(data.ProjectileSpeed())),
      Exp(data.Exp()) {}

BattlingMonster BattlingMonster::CopyWithBaseRates(const BattlingMonster& source) {
  BattlingMonster copy = source;
  copy.AttackRate = 1;
  copy.DamageReduce = 0;
  copy.MoveSpeedRate = 1;
  copy.AttackSpeedRate = 1;
  return copy;
}

void BattlingMonster::SetEffectValue(const EffectValueInfo& effect) {
  const std::pair<BIorF, EnumEffectCalculateType> cal{effect.value, effect.calculateType};
  auto apply = [&cal](float& field) { field = BattlingUnit::CalculateValue(BIorF(field), cal).f; };
  switch (effect.effectType) {
    case EnumEffectType::AttackBase:
      AttackBase = BattlingUnit::CalculateValue(AttackBase, cal);
      break;
    case EnumEffectType::HP:
      MaxHealth = BattlingUnit::CalculateValue(MaxHealth, cal);
      break;
    case EnumEffectType::AttackRate:
      apply(AttackRate);
      break;
    case EnumEffectType::AttackSpeedRate:
      apply(AttackSpeedRate);
      break;
    case EnumEffectType::MoveSpeedRate:
      apply(MoveSpeedRate);
      break;
    case EnumEffectType::DamageReduce:
      apply(DamageReduce);
      break;
    default:
      break;
  }
}

EffectValueInfo BattlingMonster::MergeEffectValueInfo(EnumEffectType effectType,
                                                      const std::vector<EffectValueInfo>& effects) {
  const bool isSpeed =
      effectType == EnumEffectType::AttackSpeedRate || effectType == EnumEffectType::MoveSpeedRate;
  if (!isSpeed || effects.empty()) {
    BIorF total(0);
    for (const EffectValueInfo& e : effects) total = total + e.value;
    return {effectType, total, EnumEffectCalculateType::Add};
  }
  float hi = effects.front().value.f, lo = hi;
  for (const EffectValueInfo& e : effects) {
    hi = std::max(hi, e.value.f);
    lo = std::min(lo, e.value.f);
  }
  float merged = hi * lo >= 0 ? (hi > 0 ? hi : lo) : hi + lo;
  return {effectType, BIorF(merged), EnumEffectCalculateType::Add};
}

}  // namespace Ombrel
