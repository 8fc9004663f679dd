#pragma once
// The resource manager's component on the launcher scene (GameEntry::Resource): its settings, the
// game's calls, and the resource update events fired through the event pool.
#include "framework/core/framework_component.h"
#include "framework/resource/resource_manager.h"

namespace fw {

class ResourceComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "ResourceComponent"; }
  ResourceManager& Manager() const { return ModuleRegistry::Get<ResourceManager>(); }

  // Set on the launcher scene (before the component wakes) or by the app.
  fw::ResourceMode resourceModeSetting = fw::ResourceMode::Package;

  fw::ResourceMode ResourceMode() const { return Manager().resourceMode(); }
  const std::string& CurrentVariant() const { return Manager().currentVariant(); }
  void SetCurrentVariant(std::string variant) { Manager().SetCurrentVariant(std::move(variant)); }
  const std::string& ReadOnlyPath() const { return Manager().readOnlyPath(); }
  std::string ReadWritePath() const { return Manager().readWritePath(); }

  void InitResources(std::function<void()> onComplete) {
    Manager().InitResources(std::move(onComplete));
  }
  void LoadAsset(const std::string& assetName, int priority, const LoadAssetCallbacks& callbacks,
                 void* userData = nullptr) {
    Manager().LoadAsset(assetName, priority, callbacks, userData);
  }
  void LoadAsset(const std::string& assetName, const LoadAssetCallbacks& callbacks,
                 void* userData = nullptr) {
    Manager().LoadAsset(assetName, callbacks, userData);
  }
  void UnloadAsset(const AssetPtr& asset) { Manager().UnloadAsset(asset); }
  bool HasAsset(const std::string& assetName) const { return Manager().HasAsset(assetName); }

  // Updatable modes (the version and resource update procedures).
  void SetUpdatePrefixUri(std::string uri) { Manager().SetUpdatePrefixUri(std::move(uri)); }
  const std::string& UpdatePrefixUri() const { return Manager().updatePrefixUri(); }
  CheckVersionListResult CheckVersionList(int latestInternalResourceVersion) {
    return Manager().CheckVersionList(latestInternalResourceVersion);
  }
  void UpdateVersionList(int64_t length, int32_t hashCode, int64_t zipLength, int32_t zipHashCode,
                         UpdateVersionListCallbacks callbacks) {
    Manager().UpdateVersionList(length, hashCode, zipLength, zipHashCode, std::move(callbacks));
  }
  void CheckResources(std::function<void(int, int, int, int64_t, int64_t)> done) {
    Manager().CheckResources(std::move(done));
  }
  const ResourceGroup* GetResourceGroup(const std::string& name) const {
    return Manager().GetResourceGroup(name);
  }
  void UpdateResources(const std::string& groupName,
                       std::function<void(const ResourceGroup&, bool)> done) {
    Manager().UpdateResources(groupName, std::move(done));
  }

 protected:
  // Applies the mode and routes the manager's per-resource update reports into the event pool
  // (ResourceUpdateStart/Changed/Success/FailureEventArgs, user data none).
  void Awake() override;
};

// Template type "ResourceComponent" for the launcher scene:
//   {"type": "ResourceComponent", "resourceMode": "Package"} (Unspecified, Editor, Package,
//   Updatable, UpdatableWhilePlaying).
void RegisterResourceComponentType();

}  // namespace fw
