#pragma once
// Skeleton data by name, loaded on demand: any number of requests for one skeleton while it loads
// cause one load, and every waiting callback runs once, in call order, when it arrives.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/assets/asset_cache.h"
#include "engine/skeleton/skeleton_data.h"

namespace Ombrel {

class SkeletonLoadManage {
 public:
  using Callback = std::function<void(const std::shared_ptr<eng::SkeletonData>&)>;
  static void LoadDefaultSKData() {}
  // The loaded data (callback run at once), or null when it is not loaded yet (callback run when
  // it arrives, on a later frame).
  static std::shared_ptr<eng::SkeletonData> Skeleton(const std::string& skeletonAssetName,
                                                     Callback callback = nullptr);
  static void LoadSKDataAssets(const std::string& skeletonAssetName,
                               Callback loadSuccessCabllback = nullptr);
  static void LoadAllSKDataInDirectory(const std::string&) {}
  static void UnLoadSKDataAssets(const std::string& skeletonAssetName);
  static bool IsPreloadReady();
  static AssetCache& Cache();
  // Parses skeleton data and gives its attachments their sprites from the atlases they name
  // (loaded at once when not yet loaded); a sprite that can not be found is logged.
  static std::shared_ptr<eng::SkeletonData> Parse(const nlohmann::json& document,
                                                  const std::string& name, std::string& error);
};

}  // namespace Ombrel
