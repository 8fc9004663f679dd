#pragma once
// Template objects by name (the battle backgrounds "BattleBg_1" to "BattleBg_10").
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "base/assets/asset_cache.h"

namespace Ombrel {

class PrefabLoadManage {
 public:
  using Callback = std::function<void()>;
  static void LoadDefaultPrefab();
  static void LoadPrefab(const std::string& prefabName, Callback loadSuccessCabllback = nullptr);
  // The loaded template document, null when it is not loaded; PrefabPath names it for errors.
  static std::shared_ptr<const nlohmann::json> Prefab(const std::string& prefabName);
  static std::string PrefabPath(const std::string& prefabName);
  static void UnLoadMaterial(const std::string& prefabName);
  static bool IsPreloadReady();
  static AssetCache& Cache();
};

}  // namespace Ombrel
