#pragma once
// The records of the entity tables (the table's record, not the spawn record Ombrel::EntityData).
// A group record is shared by every entity of the group.
#include <string>

#include "data/stores/pool_param_data.h"
#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_entity.h"
#include "data/tables/dr_entity_group.h"

namespace Ombrel::Data {

class EntityGroupData {
 public:
  EntityGroupData(const DREntityGroup* row, Data::PoolParamData* poolParam)
      : dREntityGroup(row), poolParamData(poolParam) {}
  int Id() const { return dREntityGroup->Id(); }
  const std::string& Name() const { return dREntityGroup->Name(); }
  // The group's pool parameters; nullptr when its PoolParamId is not in the PoolParam table.
  Data::PoolParamData* PoolParamData() const { return poolParamData; }

 private:
  const DREntityGroup* dREntityGroup;
  Data::PoolParamData* poolParamData;
};

class EntityData {
 public:
  EntityData(const DREntity* entity, const DRAssetsPath* assetsPath, Data::EntityGroupData* group)
      : dREntity(entity), dRAssetsPath(assetsPath), entityGroupData(group) {}
  int Id() const { return dREntity->Id(); }
  const std::string& Name() const { return dREntity->Name(); }
  const std::string& AssetPath() const { return dRAssetsPath->AssetPath(); }
  Data::EntityGroupData* EntityGroupData() const { return entityGroupData; }

 private:
  const DREntity* dREntity;
  const DRAssetsPath* dRAssetsPath;
  Data::EntityGroupData* entityGroupData;
};

}  // namespace Ombrel::Data
