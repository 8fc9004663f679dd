#include "battle/records/battling_unit.h"

#include "data/player/battling_equip_info.h"
#include "data/stores/combat/equip_data.h"
#include "framework/log/log.h"

namespace Ombrel {

BattlingUnit::BattlingUnit(const Data::EquipData& equipData, const BattlingEquipInfo& info)
    : EquipId(equipData.Id()),
      EquipData(&equipData),
      AttackBase(info.AttackBase),
      AttackRate(info.AttackRate),
      CDBase(info.CDBase),
      CDRate(1),
      MaxHp(info.Hp),
      CurrentHp(info.Hp),
      CriticalChance(info.CriticalChance),
      CriticalDamage(info.CriticalDamage),
      Range(static_cast<float>(equipData.Range())),
      RangeRate(1),
      RotateSpeed(static_cast<float>(equipData.ProjectileRotation())),
      ProjectileSpeed(equipData.ProjectileSpeed()),
      ProjectileDuration(equipData.Duration()),
      DamageInterval(equipData.DamageInterval()),
      BallisticEntityId(equipData.BallisticEntityId()) {
  // A zero speed rate would make the cool-down infinite: the unit keeps its base cool-down.
  if (info.AttackSpeedRate > 0)
    CDRate = 1 / info.AttackSpeedRate;
  else
    fw::Log::Error("Equipment '{0}' has an attack speed rate of '{1}'; using 1.", EquipId,
                   info.AttackSpeedRate);
}

BattlingUnit BattlingUnit::CopyWithBaseRates(const BattlingUnit& source) {
  BattlingUnit copy;
  copy.EquipId = source.EquipId;
  copy.EquipData = source.EquipData;
  copy.Target = source.Target;
  copy.AttackBase = source.AttackBase;
  copy.AttackRate = 1;
  copy.CDBase = source.CDBase;
  copy.CDRate = 1;
  copy.MaxHp = source.MaxHp;
  copy.CurrentHp = source.CurrentHp;
  copy.DamageIncrease = 0;
  copy.DamageReduce = 0;
  copy.CriticalChance = source.CriticalChance;
  copy.CriticalDamage = source.CriticalDamage;
  copy.Range = source.Range;
  copy.RangeRate = 1;
  copy.RotateSpeed = source.RotateSpeed;
  copy.ProjectileSpeed = source.ProjectileSpeed;
  copy.ProjectileDuration = source.ProjectileDuration;
  copy.DamageInterval = source.DamageInterval;
  copy.BallisticEntityId = source.BallisticEntityId;
  return copy;
}

BIorF BattlingUnit::CalculateValue(const BIorF& sourceValue,
                                   const std::pair<BIorF, EnumEffectCalculateType>& cal) {
  switch (cal.second) {
    case EnumEffectCalculateType::Assignment:
      return cal.first;
    case EnumEffectCalculateType::Multi:
      return sourceValue * cal.first;
    case EnumEffectCalculateType::Add:
      return sourceValue + cal.first;
  }
  return BIorF(0);
}

void BattlingUnit::SetEffectValue(const EffectValueInfo& effect) {
  auto apply = [&effect](float& field) {
    field = CalculateValue(BIorF(field), {effect.value, effect.calculateType}).f;
  };
  switch (effect.effectType) {
    case EnumEffectType::AttackBase:
      apply(AttackBase);
      break;
    case EnumEffectType::AttackRate:
      apply(AttackRate);
      break;
    case EnumEffectType::HP:
      apply(MaxHp);
      break;
    case EnumEffectType::CDRate:
      apply(CDRate);
      break;
    case EnumEffectType::DamageIncrease:
      apply(DamageIncrease);
      break;
    case EnumEffectType::DamageReduce:
      apply(DamageReduce);
      break;
    case EnumEffectType::CriticalChance:
      apply(CriticalChance);
      break;
    case EnumEffectType::RangeRate:
      apply(RangeRate);
      break;
    case EnumEffectType::CriticalDamage:
      CriticalDamage = CalculateValue(CriticalDamage, {effect.value, effect.calculateType});
      break;
    case EnumEffectType::AttackSpeedRate:
    case EnumEffectType::MoveSpeedRate:
      break;
  }
}

}  // namespace Ombrel
