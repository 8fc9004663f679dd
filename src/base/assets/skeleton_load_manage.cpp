/*
 * Loads skeleton data on demand and completes it with sprites before anyone sees it. Skeleton
 * answers from the cache or passes the callback to LoadSKDataAssets; when the JSON arrives, the
 * cache's decoder runs Parse, which also fetches the atlases the data names, and only then are the
 * waiting callbacks run.
 */
#include "base/assets/skeleton_load_manage.h"

#include "base/assets/asset_utility.h"
#include "base/assets/cache_requests.h"
#include "engine/skeleton/skeleton_components.h"
#include "framework/log/log.h"
#include "framework/resource/engine_asset_decoders.h"
#include "framework/resource/resource_manager.h"

namespace Ombrel {

AssetCache& SkeletonLoadManage::Cache() {
  static AssetCache cache("SkeletonLoadManage",
                          [](const fw::AssetPtr& asset, std::string& error) -> AssetCache::Value {
                            auto* json = asset->As<fw::JsonAsset>();
                            if (!json) {
                              error = "the asset is not skeleton data";
                              return nullptr;
                            }
                            // A null from Parse makes the cache log the error and store nothing.
                            return Parse(json->json(), asset->name(), error);
                          });
  return cache;
}

std::shared_ptr<eng::SkeletonData> SkeletonLoadManage::Parse(const nlohmann::json& document,
                                                             const std::string& name,
                                                             std::string& error) {
  auto data = eng::SkeletonData::Parse(document, name, error);
  if (!data) return nullptr;
  // The lambda turns an atlas name into an atlas, or null when it can not be loaded or is of
  // another kind.
  auto missing =
      eng::ResolveSkeletonSprites(*data, [](std::string_view atlas) -> eng::SpriteAtlasPtr {
        std::string loadError;
        // Loaded synchronously, because the sprites must be in place before the data is stored and
        // handed to callbacks. It goes straight to the resource manager, so SpriteLoadManage's
        // cache gains no entry.
        fw::AssetPtr asset = CacheResources().LoadAssetNow(
            AssetUtility::GetUIAtlasAsset(std::string(atlas)), fw::AssetKind::Atlas, &loadError);
        auto* a = asset ? asset->As<fw::AtlasAsset>() : nullptr;
        return a ? a->value() : nullptr;
      });
  // Missing sprites are only warned about; the skeleton still counts as loaded.
  for (const std::string& sprite : missing)
    fw::Log::Warning("Skeleton '{0}' names sprite '{1}', which no atlas holds.", name, sprite);
  return data;
}

std::shared_ptr<eng::SkeletonData> SkeletonLoadManage::Skeleton(const std::string& name,
                                                                Callback callback) {
  auto data = Cache().GetAs<eng::SkeletonData>(AssetUtility::GetSkeletonDataAsset(name));
  if (data) {
    // Runs before the return, so the callback sees the data earlier than the caller does.
    if (callback) callback(data);
    return data;
  }
  LoadSKDataAssets(name, std::move(callback));
  return nullptr;
}

// Skeleton comes here after its cache lookup gave nothing, so the action waits for the load.
void SkeletonLoadManage::LoadSKDataAssets(const std::string& name, Callback callback) {
  AssetCache::Action action;
  if (callback)
    action = [callback = std::move(callback)](const AssetCache::Value& v) {
      // The cast holds because the decoder stores nothing but what Parse returned.
      callback(std::static_pointer_cast<eng::SkeletonData>(v));
    };
  Cache().Request(AssetUtility::GetSkeletonDataAsset(name), std::move(action), /*onceOnly=*/true);
}

void SkeletonLoadManage::UnLoadSKDataAssets(const std::string& name) {
  Cache().Unload(AssetUtility::GetSkeletonDataAsset(name));
}
bool SkeletonLoadManage::IsPreloadReady() { return Cache().IsPreloadReady(); }

}  // namespace Ombrel
