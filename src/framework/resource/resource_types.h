#pragma once
// Plain types of the resource manager's interface: modes, load callbacks, update results.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/resource/asset.h"

namespace fw {

// Editor: read straight from the build's asset folder with no version list. Package: the same
// folder as shipped. Updatable (and while playing): resources named by a downloaded version list
// are read from the user data folder once they have been fetched and checked.
enum class ResourceMode { Unspecified = 0, Editor, Package, Updatable, UpdatableWhilePlaying };
const char* ResourceModeName(ResourceMode mode);

enum class LoadResourceStatus {
  Success = 0,
  NotExist,
  NotReady,
  DependencyError,
  TypeError,
  AssetError
};
const char* LoadResourceStatusName(LoadResourceStatus status);

// Every callback runs on a later frame than the LoadAsset call, inside the guard, in this order:
// dependency (once per nested template a JSON asset names), update (progress 1), then success;
// or failure alone.
struct LoadAssetCallbacks {
  std::function<void(const std::string& assetName, const AssetPtr& asset, float duration,
                     void* userData)>
      success;
  std::function<void(const std::string& assetName, LoadResourceStatus status,
                     const std::string& errorMessage, void* userData)>
      failure;
  std::function<void(const std::string& assetName, float progress, void* userData)> update;
  std::function<void(const std::string& assetName, const std::string& dependencyAssetName,
                     int loadedCount, int totalCount, void* userData)>
      dependency;
};

enum class CheckVersionListResult { Updated = 0, NeedUpdate };

struct UpdateVersionListCallbacks {
  std::function<void(const std::string& downloadPath, const std::string& downloadUri)> success;
  std::function<void(const std::string& downloadUri, const std::string& errorMessage)> failure;
};

// The state of one resource group after CheckResources (lengths in bytes; nothing is compressed,
// so the zip lengths equal the plain ones).
struct ResourceGroup {
  std::string name;
  int totalCount = 0;
  int readyCount = 0;
  int64_t totalLength = 0;
  int64_t totalZipLength = 0;
  int64_t readyLength = 0;
  bool Ready() const { return readyCount == totalCount; }
  float Progress() const {
    return totalLength > 0 ? float(double(readyLength) / double(totalLength)) : 1.0f;
  }
};

// What the update of one resource reports; the resource component fires these as the framework's
// resource update events.
struct ResourceUpdateListener {
  std::function<void(const std::string& name, const std::string& downloadPath,
                     const std::string& downloadUri, int64_t currentLength, int64_t zipLength,
                     int retryCount)>
      start;
  std::function<void(const std::string& name, const std::string& downloadPath,
                     const std::string& downloadUri, int64_t currentLength, int64_t zipLength)>
      changed;
  std::function<void(const std::string& name, const std::string& downloadPath,
                     const std::string& downloadUri, int64_t length, int64_t zipLength)>
      success;
  std::function<void(const std::string& name, const std::string& downloadUri, int retryCount,
                     int totalRetryCount, const std::string& errorMessage)>
      failure;
};

// Where downloads come from (the download module's HTTP client in the game, a table in tests).
// Fetch must finish on a later frame: done runs from Update, never inside Fetch.
class ResourceFetcher {
 public:
  virtual ~ResourceFetcher() = default;
  using Progress = std::function<void(int64_t currentLength)>;
  using Done = std::function<void(bool ok, std::string bytes, const std::string& error)>;
  virtual void Fetch(const std::string& uri, Progress progress, Done done) = 0;
  // Called once per frame by the resource manager.
  virtual void Update() {}
};

}  // namespace fw
