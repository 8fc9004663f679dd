#pragma once
// The record of one Scene row with its resolved asset.
#include <string>

#include "data/tables/dr_assets_path.h"
#include "data/tables/dr_scene.h"

namespace Ombrel::Data {

class SceneData {
 public:
  SceneData(const DRScene* scene, const DRAssetsPath* assetsPath)
      : dRScene(scene), dRAssetsPath(assetsPath) {}
  int Id() const { return dRScene->Id(); }
  const std::string& AssetPath() const { return dRAssetsPath->AssetPath(); }
  // The procedure class name without its namespace ("ProcedureLevel").
  const std::string& Procedure() const { return dRScene->Procedure(); }

 private:
  const DRScene* dRScene;
  const DRAssetsPath* dRAssetsPath;
};

}  // namespace Ombrel::Data
