#pragma once
// The records of the item tables. A group record is shared by every item of the group.
#include <string>

#include "data/stores/pool_param_data.h"
#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_item.h"
#include "data/tables/dr_item_group.h"

namespace Ombrel::Data {

class ItemGroupData {
 public:
  ItemGroupData(const DRItemGroup* row, Data::PoolParamData* poolParam)
      : dRItemGroup(row), poolParamData(poolParam) {}
  int Id() const { return dRItemGroup->Id(); }
  const std::string& Name() const { return dRItemGroup->Name(); }
  // The group's pool parameters; nullptr when its PoolParamId is not in the PoolParam table.
  Data::PoolParamData* PoolParamData() const { return poolParamData; }

 private:
  const DRItemGroup* dRItemGroup;
  Data::PoolParamData* poolParamData;
};

class ItemData {
 public:
  ItemData(const DRItem* item, const DRAssetsPath* assetsPath, Data::ItemGroupData* group)
      : dRItem(item), dRAssetsPath(assetsPath), itemGroupData(group) {}
  int Id() const { return dRItem->Id(); }
  const std::string& Name() const { return dRItem->Name(); }
  const std::string& AssetPath() const { return dRAssetsPath->AssetPath(); }
  Data::ItemGroupData* ItemGroupData() const { return itemGroupData; }

 private:
  const DRItem* dRItem;
  const DRAssetsPath* dRAssetsPath;
  Data::ItemGroupData* itemGroupData;
};

}  // namespace Ombrel::Data
