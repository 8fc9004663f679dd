#pragma once
// The resource manager: maps "Assets/GameMain/..." names onto the asset folder, loads assets on a
// later frame (never inside the call), keeps each loaded asset until it is unloaded as often as it
// was loaded, and in the updatable modes brings the version list and resource groups up to date
// from the update address, checking every download by length and CRC-32 before it is used.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/core/framework_module.h"
#include "framework/resource/asset_decoders.h"
#include "framework/resource/resource_types.h"
#include "framework/resource/version_list.h"

namespace fw {

class ResourceManager : public FrameworkModule {
 public:
  static constexpr const char* kVersionListFileName = "version_list.json";
  static constexpr int kDefaultPriority = 0;

  ResourceManager();
  ~ResourceManager() override;

  int Priority() const override { return ModulePriority::Resource; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Folders. readOnlyPath holds "GameMain/..." (the build's Assets folder; by default
  // fw::Paths::AssetsDir()); readWritePath is where updated resources and the downloaded version
  // list go (by default "Resources" in the user data folder, none while that is not set).
  void SetReadOnlyPath(std::string path) { readOnlyPath_ = std::move(path); }
  const std::string& readOnlyPath() const;
  void SetReadWritePath(std::string path) { readWritePath_ = std::move(path); }
  std::string readWritePath() const;

  ResourceMode resourceMode() const { return mode_; }
  void SetResourceMode(ResourceMode mode) { mode_ = mode; }
  const std::string& currentVariant() const { return variant_; }
  void SetCurrentVariant(std::string variant) { variant_ = std::move(variant); }

  AssetDecoders& decoders() { return decoders_; }

  // How many loads one update serves, so that a frame never stalls on a long list (at least one
  // is served; the rest wait for the next update). By default every ready load at once.
  // - seconds: the main-thread time one update may spend serving loads (0: no limit);
  // - loads: at most this many loads an update (0: no limit);
  // - waitForBackground: serve in order, waiting for a background read still running, so the
  //   frame each load completes on never depends on the machine's speed (the virtual clock's
  //   runs); otherwise a load whose read is still running waits for a later update. With it set
  //   the time budget is not used.
  struct Pacing {
    double seconds = 0;
    int loads = 0;
    bool waitForBackground = false;
  };
  void SetPacing(const Pacing& pacing) { pacing_ = pacing; }
  const Pacing& pacing() const { return pacing_; }

  // Completes on a later frame (the package holds everything; nothing to prepare beyond that).
  void InitResources(std::function<void()> onComplete);

  // Loads assetName; the callbacks run on a later frame. With expected set, an asset of another
  // kind fails with TypeError. Higher priorities are served first within a frame. A kind that
  // reads in the background starts now, and its load is served once that work is done.
  void LoadAsset(const std::string& assetName, int priority, const LoadAssetCallbacks& callbacks,
                 void* userData = nullptr, AssetKind expected = AssetKind::Unknown);
  void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks,
                 void* userData = nullptr) {
    LoadAsset(assetName, kDefaultPriority, callbacks, userData);
  }
  // Loads at once, for look-ups that can not wait (a template naming a sprite while it is built);
  // counts as a load like LoadAsset. Null with error naming the path on failure.
  AssetPtr LoadAssetNow(const std::string& assetName, AssetKind expected = AssetKind::Unknown,
                        std::string* error = nullptr);
  // Gives back one load of asset; the manager drops it after the last.
  void UnloadAsset(const AssetPtr& asset);
  // Whether a file exists for the name (kind and safety checked, not loaded).
  bool HasAsset(const std::string& assetName) const;
  // The file an asset name reads from; empty with error set when the name is refused.
  std::string ResolveFile(const std::string& assetName, std::string* error = nullptr) const;
  size_t loadingAssetCount() const { return pending_.size(); }
  size_t loadedAssetCount() const { return loaded_.size(); }

  // ---- Updatable modes ----
  void SetUpdatePrefixUri(std::string uri);
  const std::string& updatePrefixUri() const { return updatePrefixUri_; }
  void SetFetcher(ResourceFetcher* fetcher) { fetcher_ = fetcher; }
  ResourceFetcher* fetcher() const { return fetcher_; }
  int updateRetryCount = 3;
  void SetUpdateListener(ResourceUpdateListener listener) { updateListener_ = std::move(listener); }

  // Whether the version list in the user data folder is of the given resource version.
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion);
  // Fetches the version list from the update address; it must have exactly length bytes and the
  // CRC-32 hashCode (as the int of the version information). The list is not compressed: the zip
  // values are accepted as they come. A list naming anything outside the asset folder is refused.
  void UpdateVersionList(int64_t length, int32_t hashCode, int64_t zipLength, int32_t zipHashCode,
                         UpdateVersionListCallbacks callbacks);
  // Compares the version list with the files on disk and builds the resource groups; done runs on
  // a later frame with (moved, removed, update count, update length, update zip length).
  void CheckResources(std::function<void(int movedCount, int removedCount, int updateCount,
                                         int64_t updateTotalLength, int64_t updateTotalZipLength)>
                          done);
  const ResourceGroup* GetResourceGroup(const std::string& name) const;
  std::vector<std::string> GetResourceGroupNames() const;
  // Downloads the group's resources that are not ready; each is checked and written atomically.
  // done(group, success) runs once every resource has succeeded or run out of retries.
  void UpdateResources(const std::string& groupName,
                       std::function<void(const ResourceGroup& group, bool success)> done);
  bool IsUpdating() const { return updating_.has_value(); }

 private:
  struct PendingLoad {
    uint64_t order;
    std::string assetName;
    int priority;
    LoadAssetCallbacks callbacks;
    void* userData = nullptr;
    AssetKind expected;
    double requestedAt;
  };
  struct LoadedAsset {
    AssetPtr asset;
    int loads = 0;
  };
  struct GroupUpdate {
    std::string group;
    std::vector<const ResourceEntry*> todo;
    size_t next = 0;
    int retries = 0;
    bool failed = false;
    bool fetching = false;
    std::function<void(const ResourceGroup&, bool)> done;
  };

  void ProcessLoad(PendingLoad& load);
  void StartPrefetch(const std::string& assetName);
  bool IsPrefetchDone(const std::string& assetName) const;
  AssetPtr Acquire(const std::string& assetName, AssetKind expected, LoadResourceStatus& status,
                   std::string& error);
  void FailLoad(PendingLoad& load, LoadResourceStatus status, const std::string& message);
  std::optional<VersionList> ReadLocalVersionList(std::string* error) const;
  bool IsEntryReadyOnDisk(const ResourceEntry& entry, bool* fromReadWrite) const;
  void RebuildGroups();
  void StartNextDownload();
  void FinishGroupUpdate(bool success);
  std::string UriFor(const std::string& name) const;
  void Defer(std::function<void()> action);

  std::string readOnlyPath_;
  std::string readWritePath_;
  ResourceMode mode_ = ResourceMode::Package;
  std::string variant_;
  AssetDecoders decoders_;

  std::vector<PendingLoad> pending_;
  uint64_t loadOrder_ = 0;
  std::unordered_map<std::string, LoadedAsset> loaded_;
  std::vector<std::function<void()>> deferred_;  // run at the next update
  double now_ = 0;
  Pacing pacing_;

  std::string updatePrefixUri_;
  ResourceFetcher* fetcher_ = nullptr;
  ResourceUpdateListener updateListener_;
  std::optional<VersionList> versionList_;  // the list on disk, after CheckResources
  std::unordered_map<std::string, bool>
      resourceReady_;  // name -> fetched and checked in read-write
  std::map<std::string, ResourceGroup> groups_;
  std::optional<GroupUpdate> updating_;
};

}  // namespace fw
