/*
 * Loads equipment levels into a map that owns the records under (EquipId, Level), while order_
 * keeps plain pointers to the same records in table order. OnLoad fills both together and then
 * derives the shared top level.
 */
#include "data/stores/combat/data_equip_level.h"

#include <algorithm>

namespace Ombrel::Data {

EquipLevelData* DataEquipLevel::GetEquipLevelData(int equipId, int level) const {
  auto it = dicEquipLevelData.find({equipId, level});
  return it == dicEquipLevelData.end() ? nullptr : it->second.get();
}

std::vector<EquipLevelData*> DataEquipLevel::GetAllData() const { return order_; }

void DataEquipLevel::OnPreload() { LoadDataTable("EquipLevel"); }

void DataEquipLevel::OnLoad() {
  drEquipLevel = GetLoadedTable<DREquipLevel>();
  dicEquipLevelData.clear();
  order_.clear();
  maxLevel = 0;
  for (DREquipLevel* row : drEquipLevel.GetAllDataRows()) {
    auto record = std::make_unique<EquipLevelData>(row);
    // The pointer is taken before the move, which leaves record empty; the object itself stays
    // where it is.
    EquipLevelData* raw = record.get();
    if (!dicEquipLevelData.emplace(std::make_pair(row->EquipId(), row->Level()), std::move(record))
             .second) {
      throw fw::FrameworkException(
          "An item with the same key has already been added. Key: ({0}, {1})", row->EquipId(),
          row->Level());
    }
    order_.push_back(raw);
  }
  if (order_.empty())
    throw fw::FrameworkException("EquipLevel has no rows: there is no top level.");
  // Rows (101, 5) and (102, 8) give 8, also for family 101.
  for (EquipLevelData* record : order_) maxLevel = std::max(maxLevel, record->Level());
}

void DataEquipLevel::OnUnload() {
  Tables().DestroyDataTable<DREquipLevel>();
  drEquipLevel = {};
  dicEquipLevelData.clear();
  order_.clear();
}

}  // namespace Ombrel::Data
