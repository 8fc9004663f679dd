#pragma once
// The asset provider of the demo and of the probe until the framework's resource manager serves
// templates: templates by asset path read from the asset folder, and assets by name:
//   sprites "Atlas/name" from "Res/Atlas/<Atlas>.atlas", skeleton data "<name>" from
//   "Res/Skeleton/<name>.asset", fonts "<name>" from "Fonts/<name>.ttf", materials by name.
#include <map>
#include <memory>
#include <string>

#include "engine/render/asset_loader.h"
#include "engine/templates/asset_provider.h"

namespace Ombrel::App {

class HostAssetProvider final : public eng::MemoryAssetProvider {
 public:
  // gameMainDir: the "Assets/GameMain" folder.
  HostAssetProvider(eng::AssetLoader& loader, std::string gameMainDir);

  std::shared_ptr<const nlohmann::json> FindTemplate(std::string_view assetPath) override;
  // The atlas of this name, loaded once (null when it can not be read).
  eng::SpriteAtlasPtr Atlas(std::string_view name);

 private:
  eng::AssetLoader& loader_;
  std::string gameMain_;
  std::map<std::string, eng::SpriteAtlasPtr, std::less<>> atlases_;
};

}  // namespace Ombrel::App
