/*
 * Joins the Entity and EntityGroup tables with asset paths and pool parameters into records. The
 * asset path and pool parameter stores must have loaded first, because OnLoad reads from both.
 */
#include "data/stores/data_entity.h"

#include "data/stores/data_assets_path.h"
#include "data/stores/data_pool_param.h"
#include "data/stores/shared_group_record.h"

namespace Ombrel::Data {

void DataEntity::OnPreload() {
  LoadDataTable("Entity");
  LoadDataTable("EntityGroup");
}

void DataEntity::OnLoad() {
  dtEntity = GetLoadedTable<DREntity>();
  dtEntityGroup = GetLoadedTable<DREntityGroup>();
  dicEntityData.Clear();
  dicEntityGroupData.Clear();
  for (DREntity* row : dtEntity.GetAllDataRows()) {
    // Entities with the same group id get the same group record; the lambda builds it from the
    // group's row and its pool parameters.
    auto* group = SharedGroupRecord(
        dicEntityGroupData, dtEntityGroup, row->EntityGroupId(), [](const DREntityGroup* g) {
          return std::make_unique<Ombrel::Data::EntityGroupData>(
              g, GetData<DataPoolParam>()->GetPoolParamData(g->PoolParamId()));
        });
    const DRAssetsPath& asset =
        GetData<DataAssetsPath>()->GetDRAssetsPathByAssetsId(row->AssetId());
    dicEntityData.Add(row->Id(), std::make_unique<EntityData>(row, &asset, group));
  }
}

void DataEntity::OnUnload() {
  Tables().DestroyDataTable<DREntity>();
  Tables().DestroyDataTable<DREntityGroup>();
  // The handles are reset because their tables have just been destroyed.
  dtEntity = {};
  dtEntityGroup = {};
  dicEntityData.Clear();
  dicEntityGroupData.Clear();
}

}  // namespace Ombrel::Data
