#include "data/stores/combat/effect_types.h"

#include <array>
#include <utility>

namespace Ombrel {
namespace {

constexpr std::array<std::pair<EnumEffectType, std::string_view>, 11> kNames = {{
    {EnumEffectType::AttackBase, "AttackBase"},
    {EnumEffectType::AttackRate, "AttackRate"},
    {EnumEffectType::HP, "HP"},
    {EnumEffectType::CDRate, "CDRate"},
    {EnumEffectType::AttackSpeedRate, "AttackSpeedRate"},
    {EnumEffectType::MoveSpeedRate, "MoveSpeedRate"},
    {EnumEffectType::DamageIncrease, "DamageIncrease"},
    {EnumEffectType::DamageReduce, "DamageReduce"},
    {EnumEffectType::CriticalChance, "CriticalChance"},
    {EnumEffectType::CriticalDamage, "CriticalDamage"},
    {EnumEffectType::RangeRate, "RangeRate"},
}};

}  // namespace

std::optional<EnumEffectType> EffectTypeFromName(std::string_view name) {
  for (const auto& [type, text] : kNames)
    if (text == name) return type;
  return std::nullopt;
}

std::string_view EffectTypeName(EnumEffectType type) {
  for (const auto& [t, text] : kNames)
    if (t == type) return text;
  return {};
}

}  // namespace Ombrel
