/*
 * Loads the Scene table and pairs its rows with asset paths, so the asset path store must be
 * loaded first.
 */
#include "data/stores/data_scene.h"

#include "data/stores/data_assets_path.h"

namespace Ombrel::Data {

void DataScene::OnPreload() { LoadDataTable("Scene"); }

void DataScene::OnLoad() {
  dtScene = GetLoadedTable<DRScene>();
  // Emptied first so that a repeated load starts from no records.
  dicSceneData.Clear();
  for (DRScene* row : dtScene.GetAllDataRows()) {
    const DRAssetsPath& asset =
        GetData<DataAssetsPath>()->GetDRAssetsPathByAssetsId(row->AssetId());
    dicSceneData.Add(row->Id(), std::make_unique<SceneData>(row, &asset));
  }
}

void DataScene::OnUnload() {
  Tables().DestroyDataTable<DRScene>();
  dtScene = {};
  dicSceneData.Clear();
}

}  // namespace Ombrel::Data
