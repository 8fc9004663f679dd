/*
 * Translates between effect types and their text names through one constant table, so both
 * directions agree.
 */
#include "data/stores/combat/effect_types.h"

#include "engine/core/enum_names.h"

namespace Ombrel {
namespace {

// The strings must match the text used in the tables, so changing one breaks lookups of existing
// cells. A new enumerator needs its own pair here to gain a name.
constexpr auto kNames = eng::MakeEnumNames<EnumEffectType>({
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
});

}  // namespace

std::optional<EnumEffectType> EffectTypeFromName(std::string_view name) {
  return kNames.Value(name);
}

std::string_view EffectTypeName(EnumEffectType type) { return kNames.Name(type); }

}  // namespace Ombrel
