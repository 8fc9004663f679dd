#pragma once
// The mechanism shared by the default-asset caches: loads through the resource manager, keeps each
// loaded asset by its full path for the run, remembers a flag per requested path (ready when every
// flag is set) and the actions waiting for a path.
//
// Load request: store the action (when given), add the path's flag as false, ask the resource
// manager. Load success: the asset must be of the cache's kind; keep it, set its flag, run and drop
// the path's waiting actions in the order queued. A failed load keeps its flag false (the cache is
// never ready) and is logged with the path.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resource/asset.h"

namespace fw {
class ResourceManager;
}

namespace Ombrel {

// The resource manager the caches load through (the framework's module by default; tests may set
// another).
fw::ResourceManager& CacheResources();
void SetCacheResources(fw::ResourceManager* resources);

class AssetCache {
 public:
  using Value = std::shared_ptr<void>;
  using Action = std::function<void(const Value&)>;
  // Turns a loaded asset into the cache's value (an atlas, skeleton data, a template ...); null
  // with error set when the asset is not of the cache's kind.
  using Decode = std::function<Value(const fw::AssetPtr& asset, std::string& error)>;

  AssetCache(std::string cacheName, Decode decode)
      : name_(std::move(cacheName)), decode_(std::move(decode)) {}

  // Requests path; action runs once it has loaded (queued behind earlier actions of the path).
  // With onceOnly, a path already requested is not requested again (its action is still queued).
  void Request(const std::string& path, Action action, bool onceOnly);
  // Queues action for path without requesting anything.
  void Queue(const std::string& path, Action action);
  bool IsRequested(const std::string& path) const { return loadFlag_.count(path) != 0; }
  bool IsPreloadReady() const;
  Value Get(const std::string& path) const;
  template <class T>
  std::shared_ptr<T> GetAs(const std::string& path) const {
    return std::static_pointer_cast<T>(Get(path));
  }
  // Hands the asset back to the resource manager and forgets it; its flag stays.
  void Unload(const std::string& path);

  // The number of loads requested (tests).
  size_t RequestCount() const { return requests_; }

 private:
  void OnSuccess(const std::string& path, const fw::AssetPtr& asset);

  std::string name_;
  Decode decode_;
  struct Loaded {
    fw::AssetPtr asset;
    Value value;
  };
  std::unordered_map<std::string, Loaded> loaded_;
  std::map<std::string, bool> loadFlag_;
  std::unordered_map<std::string, std::vector<Action>> callbacks_;
  size_t requests_ = 0;
};

}  // namespace Ombrel
