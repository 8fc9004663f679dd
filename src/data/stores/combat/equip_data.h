#pragma once
// One weapon family (100 the captain's head weapon, 101 to 110 the carriages).
#include <string>
#include <utility>
#include <vector>

#include "data/tables/dr_equip.h"
#include "data/tables/dr_equip_level.h"

namespace Ombrel::Data {

class EquipData {
 public:
  // Parses EquipValues; a malformed cell throws DataTableError.
  explicit EquipData(const DREquip* row);

  int Id() const { return dREquip->Id(); }
  const std::string& Name() const { return dREquip->Name(); }
  const std::string& ShowSkeletonName() const { return dREquip->ShowSkeletonName(); }
  const std::string& BattleSkeletonName() const { return dREquip->BattleSkeletonName(); }
  const std::string& Icon() const { return dREquip->Icon(); }
  const std::string& LockImg() const { return dREquip->LockImg(); }
  const std::string& Desc() const { return dREquip->Desc(); }
  // The stage that must have been reached.
  int UnlockCondition() const { return dREquip->UnlockCondition(); }
  int SortingOrder() const { return dREquip->SortingOrder(); }
  int BallisticEntityId() const { return dREquip->BallisticEntityId(); }
  float CD() const { return dREquip->CD(); }
  int Atk() const { return dREquip->Atk(); }
  int Range() const { return dREquip->Range(); }
  int Hp() const { return dREquip->Hp(); }
  int ProjectileRotation() const { return dREquip->ProjectileRotation(); }
  int AttackType() const { return dREquip->AttackType(); }
  const std::vector<int>& UnlockBuffLevel() const { return dREquip->UnlockBuffLevel(); }

  // Row value / 100.
  float ProjectileSpeed() const { return dREquip->ProjectileSpeed() / 100.0f; }
  // Row values in milliseconds, read in seconds.
  float Duration() const { return dREquip->Duration() / 1000.0f; }
  float DamageInterval() const { return dREquip->DamageInterval() / 1000.0f; }

  // The family's base values, read by position by its attribute set.
  const std::vector<float>& EquipValues() const { return equipValues_; }
  // EquipValues[index]; a missing entry logs an error naming the family and reads as 0.
  float GetEquipValue(int index) const;

  // Feature text `index` (0-based, the position of its UnlockBuffLevel entry): (format, buff id)
  // when it splits at "|" into exactly two pieces, else (the whole text, 0). An index outside
  // the five texts logs an error and gives ("", 0).
  std::pair<std::string, int> GetUnlockBuffDesc(int index) const;

  const DREquip* dREquip;

 private:
  std::vector<float> equipValues_;
};

class EquipLevelData {
 public:
  explicit EquipLevelData(const DREquipLevel* row) : dREquipLevel(row) {}
  int Id() const { return dREquipLevel->Id(); }
  int EquipId() const { return dREquipLevel->EquipId(); }
  int Level() const { return dREquipLevel->Level(); }
  // Coins to reach this level from the one below.
  int UnlockCost() const { return dREquipLevel->UnlockCost(); }
  float CD() const { return dREquipLevel->CD(); }
  int Atk() const { return dREquipLevel->Atk(); }
  int Hp() const { return dREquipLevel->Hp(); }

  const DREquipLevel* dREquipLevel;
};

}  // namespace Ombrel::Data
