#pragma once
// Weapon family levels by (family, level), with one top level for every family: the greatest
// Level of the whole table.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/stores/combat/equip_data.h"
#include "data/stores/data_base.h"

namespace Ombrel::Data {

class DataEquipLevel : public DataBase {
 public:
  EquipLevelData* GetEquipLevelData(int equipId, int level) const;
  int GetMaxLevel() const { return maxLevel; }
  // Every record, in table order.
  std::vector<EquipLevelData*> GetAllData() const;

  int maxLevel = 0;

 protected:
  void OnPreload() override;
  // A repeated (EquipId, Level) pair throws; an empty table has no top level and throws.
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DREquipLevel> drEquipLevel;
  std::map<std::pair<int, int>, std::unique_ptr<EquipLevelData>> dicEquipLevelData;
  std::vector<EquipLevelData*> order_;
};

}  // namespace Ombrel::Data
