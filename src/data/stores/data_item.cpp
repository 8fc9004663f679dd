/*
 * Builds item records from the Item and ItemGroup tables, adding the asset path and the group's
 * pool parameters. Both stores it reads from must already be loaded.
 */
#include "data/stores/data_item.h"

#include "data/stores/data_assets_path.h"
#include "data/stores/data_pool_param.h"
#include "data/stores/shared_group_record.h"

namespace Ombrel::Data {

void DataItem::OnPreload() {
  LoadDataTable("Item");
  LoadDataTable("ItemGroup");
}

void DataItem::OnLoad() {
  dtItem = GetLoadedTable<DRItem>();
  dtItemGroup = GetLoadedTable<DRItemGroup>();
  dicItemData.Clear();
  dicItemGroupData.Clear();
  for (DRItem* row : dtItem.GetAllDataRows()) {
    // Two items of one group share a record, so the pool parameters are looked up when that record
    // is built.
    auto* group = SharedGroupRecord(
        dicItemGroupData, dtItemGroup, row->ItemGroupId(), [](const DRItemGroup* g) {
          return std::make_unique<Ombrel::Data::ItemGroupData>(
              g, GetData<DataPoolParam>()->GetPoolParamData(g->PoolParamId()));
        });
    // Throws when the item's asset id is unknown, which ends the load with the remaining rows not
    // added.
    const DRAssetsPath& asset =
        GetData<DataAssetsPath>()->GetDRAssetsPathByAssetsId(row->AssetId());
    dicItemData.Add(row->Id(), std::make_unique<ItemData>(row, &asset, group));
  }
}

void DataItem::OnUnload() {
  Tables().DestroyDataTable<DRItem>();
  Tables().DestroyDataTable<DRItemGroup>();
  dtItem = {};
  dtItemGroup = {};
  dicItemData.Clear();
  dicItemGroupData.Clear();
}

}  // namespace Ombrel::Data
