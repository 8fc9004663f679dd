/*
 * Keeps template documents by short name and also defines the JSON decoder declared for all
 * caches. LoadPrefab fills the cache and Prefab reads from it without starting a load.
 */
#include "base/assets/prefab_load_manage.h"

#include "base/assets/asset_utility.h"
#include "base/assets/cache_requests.h"

namespace Ombrel {

AssetCache::Decode DecodeJsonAsset(std::string expected) {
  return [expected](const fw::AssetPtr& asset, std::string& error) -> AssetCache::Value {
    // The result points at the JSON inside the asset but shares ownership of the asset, so a
    // document already handed out outlives its cache entry. The const is cast away only because
    // Value is a pointer to plain void; Prefab puts it back.
    if (auto* a = asset->As<fw::JsonAsset>())
      return AssetCache::Value(asset, const_cast<nlohmann::json*>(&a->json()));
    error = "the asset is not " + expected;
    return nullptr;
  };
}

AssetCache& PrefabLoadManage::Cache() {
  static AssetCache cache("PrefabLoadManage", DecodeJsonAsset("a template"));
  return cache;
}

void PrefabLoadManage::LoadDefaultPrefab() {
  for (int i = 1; i <= 10; ++i) LoadPrefab("BattleBg_" + std::to_string(i));
}

void PrefabLoadManage::LoadPrefab(const std::string& prefabName, Callback callback) {
  RequestOnce(Cache(), AssetUtility::GetPrefabAsset(prefabName), std::move(callback));
}

std::shared_ptr<const nlohmann::json> PrefabLoadManage::Prefab(const std::string& prefabName) {
  return Cache().GetAs<const nlohmann::json>(AssetUtility::GetPrefabAsset(prefabName));
}

std::string PrefabLoadManage::PrefabPath(const std::string& prefabName) {
  return AssetUtility::GetPrefabAsset(prefabName);
}
// Takes a template's name and unloads that template, not a material.
void PrefabLoadManage::UnLoadMaterial(const std::string& prefabName) {
  Cache().Unload(AssetUtility::GetPrefabAsset(prefabName));
}
bool PrefabLoadManage::IsPreloadReady() { return Cache().IsPreloadReady(); }

}  // namespace Ombrel
