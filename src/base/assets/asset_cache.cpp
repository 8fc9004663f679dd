/*
 * Loads assets by full path and keeps what a decoder makes of them. Request starts a load whose
 * outcome comes back through the two callbacks it builds; OnSuccess is where values, flags and
 * waiting actions meet, and Get and IsPreloadReady just read what it left behind.
 */
#include "base/assets/asset_cache.h"

#include "framework/core/framework_module.h"
#include "framework/core/guard.h"
#include "framework/log/log.h"
#include "framework/resource/resource_manager.h"

namespace Ombrel {

namespace {
// Not owned. While it is null, CacheResources looks the module up in the registry on each call.
fw::ResourceManager* g_resources = nullptr;
}

fw::ResourceManager& CacheResources() {
  return g_resources ? *g_resources : fw::ModuleRegistry::Get<fw::ResourceManager>();
}
void SetCacheResources(fw::ResourceManager* resources) { g_resources = resources; }

// An empty action is dropped here, so OnSuccess can call what it finds without a check.
void AssetCache::Queue(const std::string& path, Action action) {
  if (action) callbacks_[path].push_back(std::move(action));
}

void AssetCache::Request(const std::string& path, Action action, bool onceOnly) {
  // Read before the flag is written below, which would make a new path look requested.
  bool requested = IsRequested(path);
  Queue(path, std::move(action));
  if (onceOnly && requested) return;
  loadFlag_[path] = false;
  ++requests_;
  fw::LoadAssetCallbacks callbacks;
  // The callbacks hold a bare this, so the cache must outlive its loads.
  callbacks.success = [this](const std::string& assetName, const fw::AssetPtr& asset, float,
                             void*) { OnSuccess(assetName, asset); };
  callbacks.failure = [this](const std::string& assetName, fw::LoadResourceStatus,
                             const std::string& message, void*) {
    fw::Log::Error("{0} can not load '{1}': {2}", name_, assetName, message);
  };
  CacheResources().LoadAsset(path, callbacks, nullptr);
}

void AssetCache::OnSuccess(const std::string& path, const fw::AssetPtr& asset) {
  std::string error = "no asset";
  Value value = asset ? decode_(asset, error) : nullptr;
  // A refused asset leaves the flag false and the waiting actions queued.
  if (!value) {
    fw::Log::Error("{0} can not use '{1}': {2}", name_, path, error);
    return;
  }
  loaded_[path] = Loaded{asset, value};
  auto flag = loadFlag_.find(path);
  if (flag != loadFlag_.end()) flag->second = true;
  auto it = callbacks_.find(path);
  if (it == callbacks_.end()) return;
  // Taken out of the map before they run, so an action may queue or request the same path without
  // disturbing this loop.
  std::vector<Action> actions = std::move(it->second);
  callbacks_.erase(it);
  for (auto& a : actions) fw::Guard(name_ + " callback for '" + path + "'", [&] { a(value); });
}

// True when nothing has been requested yet.
bool AssetCache::IsPreloadReady() const {
  for (const auto& [path, done] : loadFlag_)
    if (!done) return false;
  return true;
}

AssetCache::Value AssetCache::Get(const std::string& path) const {
  auto it = loaded_.find(path);
  return it == loaded_.end() ? nullptr : it->second.value;
}

void AssetCache::Unload(const std::string& path) {
  auto it = loaded_.find(path);
  if (it == loaded_.end()) return;
  // The entry is erased after the call because the call uses its asset.
  CacheResources().UnloadAsset(it->second.asset);
  loaded_.erase(it);
}

}  // namespace Ombrel
