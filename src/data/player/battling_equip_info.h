#pragma once
// One weapon family's stats for a battle: what the player's equipment level gives, plus the rates
// that the captain's skill tree adds to the captain's own weapon. A plain record of its caller.
namespace Ombrel {

namespace Data {
class EquipData;
class EquipLevelData;
}  // namespace Data

struct BattlingEquipInfo {
  // Atk, CD and Hp of the record, with rates 1, critical chance 0 and critical damage 2.
  explicit BattlingEquipInfo(const Data::EquipData& equip);
  explicit BattlingEquipInfo(const Data::EquipLevelData& level);

  float AttackBase = 0;
  float AttackRate = 1;
  float CDBase = 0;  // seconds
  float AttackSpeedRate = 1;
  float Hp = 0;
  float CriticalChance = 0;  // fraction
  float CriticalDamage = 2;  // multiplier
};

}  // namespace Ombrel
