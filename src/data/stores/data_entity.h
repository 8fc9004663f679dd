/*
 * Holds the entity and group records and lends them out as raw pointers. OnLoad fills both maps
 * and OnUnload empties them, so callers must not keep a pointer across an unload or a new load.
 */
#pragma once
// Entity types by id with their templates and shared group records (with the groups' pool
// parameters).
#include <vector>

#include "data/stores/data_base.h"
#include "data/stores/entity_data.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataEntity : public DataBase {
 public:
  EntityData* GetEntityData(int id) const { return dicEntityData.Find(id); }
  Ombrel::Data::EntityGroupData* GetEntityGroupData(int id) const {
    return dicEntityGroupData.Find(id);
  }
  std::vector<EntityData*> GetAllEntityData() const { return dicEntityData.Values(); }
  std::vector<Ombrel::Data::EntityGroupData*> GetAllEntityGroupData() const {
    return dicEntityGroupData.Values();
  }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DREntity> dtEntity;
  fw::DataTable<DREntityGroup> dtEntityGroup;
  RecordMap<EntityData> dicEntityData;
  // Filled while walking the entity rows, so a group that no entity names has no record here.
  RecordMap<Ombrel::Data::EntityGroupData> dicEntityGroupData;
};

}  // namespace Ombrel::Data
