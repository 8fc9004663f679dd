/*
 * Keeps the scene records and lends out raw pointers to them; the pointers end with OnUnload, or
 * with the next OnLoad, since both clear the map.
 */
#pragma once
// Scenes by id with their asset paths and procedures.
#include <vector>

#include "data/stores/data_base.h"
#include "data/stores/record_map.h"
#include "data/stores/scene_data.h"

namespace Ombrel::Data {

class DataScene : public DataBase {
 public:
  SceneData* GetSceneData(int id) const { return dicSceneData.Find(id); }
  std::vector<SceneData*> GetAllSceneData() const { return dicSceneData.Values(); }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRScene> dtScene;
  RecordMap<SceneData> dicSceneData;
};

}  // namespace Ombrel::Data
