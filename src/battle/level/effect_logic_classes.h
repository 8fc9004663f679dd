#pragma once
// The registered logic class names of the battle's blasts, shocks, traps, map coins and corpses:
// the controller shows these entities by name, so it never includes the effects room above it.
namespace Ombrel {

inline constexpr const char* kBoomLogicClass = "Ombrel.EntityBoom";
inline constexpr const char* kShockLogicClass = "Ombrel.EntityShock";
inline constexpr const char* kTrapLogicClass = "Ombrel.EntityTrap";
inline constexpr const char* kMapCoinLogicClass = "Ombrel.EntityMapCoin";
inline constexpr const char* kDeathUnitLogicClass = "Ombrel.EntityDeathUnit";

}  // namespace Ombrel
