#pragma once
// Skeleton data by name, loaded on demand: any number of requests for one skeleton while it loads
// cause one load, and every waiting callback runs once, in call order, when it arrives.
#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/skeleton_data.h"
#include "shell/assets/asset_cache.h"

namespace Ombrel {

class SkeletonLoadManage {
 public:
  using Callback = std::function<void(const std::shared_ptr<eng::SkeletonData>&)>;
  static void LoadDefaultSKData() {}
  // The loaded data (callback run at once), or null when it is not loaded yet (callback run when
  // it arrives, on a later frame).
  static std::shared_ptr<eng::SkeletonData> Skeleton(const std::string& skeletonAssetName, Callback callback = nullptr);
  static void LoadSKDataAssets(const std::string& skeletonAssetName, Callback loadSuccessCabllback = nullptr);
  static void LoadAllSKDataInDirectory(const std::string&) {}
  static void UnLoadSKDataAssets(const std::string& skeletonAssetName);
  static bool IsPreloadReady();
  static AssetCache& Cache();
};

}  // namespace Ombrel
