#pragma once
// Stat kinds shared by the captain skills (named by text in their table) and the battle's effects.
#include <optional>
#include <string_view>

namespace Ombrel {

enum class EnumEffectType {
  AttackBase = 0,
  AttackRate = 1,
  HP = 2,
  CDRate = 3,
  AttackSpeedRate = 4,
  MoveSpeedRate = 5,
  DamageIncrease = 6,
  DamageReduce = 7,
  CriticalChance = 8,
  CriticalDamage = 9,
  RangeRate = 10,
};

enum class EnumEffectCalculateType { Add = 1, Multi = 2, Assignment = 3 };

// Captain skills: a stat bonus or a listed feature.
enum class EnumSkillType { Value = 1, Function = 2 };

// The value whose name is exactly `name`, or nothing.
std::optional<EnumEffectType> EffectTypeFromName(std::string_view name);
std::string_view EffectTypeName(EnumEffectType type);

}  // namespace Ombrel
