#pragma once
// Scenes by asset path: LoadScene reads a scene file ({"roots": [...]}, the template format)
// through the resource manager and builds it into a new eng::Scene named after the asset, on a
// later frame; the outcome goes to the event pool with the caller's user data
// (LoadSceneSuccess/Failure/Update/DependencyAssetEventArgs; one dependency event per nested
// template the scene names, then the update, then the success). UnloadScene destroys a loaded
// scene's objects at once (their memory goes at the end of the frame) and queues
// UnloadSceneSuccessEventArgs, so the same scene can be loaded again in the same call. The launcher
// scene is not one of these.
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/resource/asset.h"

namespace fw {

class SceneManager : public FrameworkModule {
 public:
  int Priority() const override { return ModulePriority::Scene; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // The world scenes are built in.
  void SetWorld(eng::World* world) { world_ = world; }
  eng::World* World() const { return world_; }

  bool SceneIsLoaded(const std::string& sceneAssetName) const;
  bool SceneIsLoading(const std::string& sceneAssetName) const;
  bool SceneIsUnloading(
      const std::string& sceneAssetName) const;  // false: unloads are done at once
  // In load order.
  std::vector<std::string> GetLoadedSceneAssetNames() const;
  std::vector<std::string> GetLoadingSceneAssetNames() const;
  std::vector<std::string> GetUnloadingSceneAssetNames() const;
  // Whether a scene file exists for the name.
  bool HasScene(const std::string& sceneAssetName) const;
  // The loaded scene of that asset, or null.
  eng::Scene* GetScene(const std::string& sceneAssetName) const;

  // Raises FrameworkException for an empty name or a scene that is loaded or loading.
  void LoadScene(const std::string& sceneAssetName, int priority = 0, void* userData = nullptr);
  // Raises FrameworkException for a scene that is not loaded or still loading.
  void UnloadScene(const std::string& sceneAssetName, void* userData = nullptr);

 private:
  struct Loaded {
    eng::Scene* scene;
    AssetPtr asset;
    uint64_t order;
  };
  void OnLoaded(const std::string& sceneAssetName, const AssetPtr& asset, float duration,
                void* userData);
  void OnFailed(const std::string& sceneAssetName, const std::string& error, void* userData);
  void OnFailedBuilt(const std::string& sceneAssetName, const std::string& error, void* userData);

  eng::World* world_ = nullptr;
  std::map<std::string, Loaded> loaded_;
  std::map<std::string, uint64_t> loading_;
  uint64_t order_ = 0;
};

class SceneComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "SceneComponent"; }
  SceneManager& Manager() const { return ModuleRegistry::Get<SceneManager>(); }

  bool SceneIsLoaded(const std::string& name) const { return Manager().SceneIsLoaded(name); }
  bool SceneIsLoading(const std::string& name) const { return Manager().SceneIsLoading(name); }
  bool SceneIsUnloading(const std::string& name) const { return Manager().SceneIsUnloading(name); }
  std::vector<std::string> GetLoadedSceneAssetNames() const {
    return Manager().GetLoadedSceneAssetNames();
  }
  std::vector<std::string> GetLoadingSceneAssetNames() const {
    return Manager().GetLoadingSceneAssetNames();
  }
  std::vector<std::string> GetUnloadingSceneAssetNames() const {
    return Manager().GetUnloadingSceneAssetNames();
  }
  bool HasScene(const std::string& name) const { return Manager().HasScene(name); }
  eng::Scene* GetScene(const std::string& name) const { return Manager().GetScene(name); }
  void LoadScene(const std::string& sceneAssetName, int priority = 0, void* userData = nullptr) {
    Manager().LoadScene(sceneAssetName, priority, userData);
  }
  void LoadScene(const std::string& sceneAssetName, void* userData) {
    Manager().LoadScene(sceneAssetName, 0, userData);
  }
  void UnloadScene(const std::string& sceneAssetName, void* userData = nullptr) {
    Manager().UnloadScene(sceneAssetName, userData);
  }

 protected:
  void Awake() override { Manager().SetWorld(&world()); }
};

// Template type "SceneComponent" (no fields).
void RegisterSceneComponentType();

}  // namespace fw
