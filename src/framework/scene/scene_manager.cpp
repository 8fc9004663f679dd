/*
 * Follows each scene by asset name through two maps: LoadScene enters it in loading_ and asks the
 * resource manager for its JSON, and OnLoaded takes it out, builds the scene in the world and
 * enters it in loaded_. A name is in at most one map, and in neither after a failure, so it can
 * then be requested again. The outcome is reported through events, not return values. SetWorld
 * must have run before a load completes, or that load ends in a failure event.
 */
#include "framework/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "engine/templates/template_instantiator.h"
#include "framework/core/framework_exception.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_asset_provider.h"
#include "framework/resource/resource_manager.h"

namespace fw {
namespace {

void Fire(void* sender, GameEventArgs* e) { ModuleRegistry::Get<EventPool>().Fire(sender, e); }

}  // namespace

bool SceneManager::SceneIsLoaded(const std::string& name) const { return loaded_.count(name) > 0; }
bool SceneManager::SceneIsLoading(const std::string& name) const {
  return loading_.count(name) > 0;
}
bool SceneManager::SceneIsUnloading(const std::string& name) const { return false; }

// loaded_ is sorted by name, so the entries are copied out and sorted by their order number
// instead. With B requested first (0) and A second (1), the result is B, A.
std::vector<std::string> SceneManager::GetLoadedSceneAssetNames() const {
  std::vector<std::pair<uint64_t, std::string>> ordered;
  for (const auto& [name, l] : loaded_) ordered.push_back({l.order, name});
  std::sort(ordered.begin(), ordered.end());
  std::vector<std::string> out;
  for (auto& [order, name] : ordered) out.push_back(name);
  return out;
}

// These come in name order, the map's own; the order number is not used here.
std::vector<std::string> SceneManager::GetLoadingSceneAssetNames() const {
  std::vector<std::string> out;
  for (const auto& [name, order] : loading_) out.push_back(name);
  return out;
}

std::vector<std::string> SceneManager::GetUnloadingSceneAssetNames() const { return {}; }

bool SceneManager::HasScene(const std::string& name) const {
  return ModuleRegistry::Get<ResourceManager>().HasAsset(name);
}

eng::Scene* SceneManager::GetScene(const std::string& name) const {
  auto it = loaded_.find(name);
  return it == loaded_.end() ? nullptr : it->second.scene;
}

void SceneManager::LoadScene(const std::string& sceneAssetName, int priority, void* userData) {
  if (sceneAssetName.empty()) throw FrameworkException("Scene asset name is invalid.");
  if (SceneIsLoading(sceneAssetName))
    throw FrameworkException("Scene asset '{0}' is being loaded.", sceneAssetName);
  if (SceneIsLoaded(sceneAssetName))
    throw FrameworkException("Scene asset '{0}' is already loaded.", sceneAssetName);
  // Entered before the request so that a second LoadScene for the name throws. The number is taken
  // at the request, not at completion: a scene asked for second stays second even if its file
  // arrives first.
  loading_[sceneAssetName] = order_++;
  LoadAssetCallbacks callbacks;
  // The callbacks hold a plain this and run on later frames, so the manager must outlive its
  // pending loads.
  callbacks.success = [this](const std::string& name, const AssetPtr& asset, float duration,
                             void* u) { OnLoaded(name, asset, duration, u); };
  callbacks.failure = [this](const std::string& name, LoadResourceStatus, const std::string& error,
                             void* u) { OnFailed(name, error, u); };
  callbacks.update = [this](const std::string& name, float progress, void* u) {
    Fire(this, LoadSceneUpdateEventArgs::Create(name, progress, u));
  };
  callbacks.dependency = [this](const std::string& name, const std::string& dependency, int loaded,
                                int total, void* u) {
    Fire(this, LoadSceneDependencyAssetEventArgs::Create(name, dependency, loaded, total, u));
  };
  // The Json kind asked for here is what lets OnLoaded read the asset as a JsonAsset.
  ModuleRegistry::Get<ResourceManager>().LoadAsset(sceneAssetName, priority, callbacks, userData,
                                                   AssetKind::Json);
}

// Handles a file that could not be loaded, while the name is still in loading_. The erase doubles
// as the test: it returns 0 when the entry is already gone, and then no event is sent.
void SceneManager::OnFailed(const std::string& name, const std::string& error, void* userData) {
  if (!loading_.erase(name)) return;  // shut down meanwhile
  std::string message =
      Log::Format("Load scene failure, scene asset name '{0}', error message '{1}'.", name, error);
  Fire(this, LoadSceneFailureEventArgs::Create(name, message, userData));
}

void SceneManager::OnLoaded(const std::string& name, const AssetPtr& asset, float duration,
                            void* userData) {
  auto loading = loading_.find(name);
  if (loading == loading_.end()) return;
  uint64_t order = loading->second;
  // Removed before the outcome is known; the order number was saved above because the erase
  // destroys it.
  loading_.erase(loading);
  auto& resources = ModuleRegistry::Get<ResourceManager>();
  if (!world_) {
    resources.UnloadAsset(asset);
    return Fire(
        this, LoadSceneFailureEventArgs::Create(name, "The scene manager has no world.", userData));
  }
  // A reference into the asset, so the asset must not be given back until the document has been
  // built.
  const nlohmann::json& document = asset->As<JsonAsset>()->json();
  eng::Scene& scene = world_->CreateScene(name);
  eng::TemplateInstantiator instantiator(*world_, DefaultAssetProvider());
  eng::SceneLoadResult result = instantiator.LoadSceneDocument(document, name, scene);
  // A failed build can leave some objects behind, so the new scene is removed along with them and
  // the asset is returned before the failure is reported.
  if (!result) {
    world_->UnloadScene(scene);
    resources.UnloadAsset(asset);
    return OnFailedBuilt(name, result.ErrorText(), userData);
  }
  // The entry keeps the asset until UnloadScene returns it.
  loaded_[name] = Loaded{&scene, asset, order};
  Fire(this, LoadSceneSuccessEventArgs::Create(name, duration, userData));
}

// Kept apart from OnFailed, which would find no loading_ entry at this point and return without an
// event.
void SceneManager::OnFailedBuilt(const std::string& name, const std::string& error,
                                 void* userData) {
  std::string message =
      Log::Format("Load scene failure, scene asset name '{0}', error message '{1}'.", name, error);
  Fire(this, LoadSceneFailureEventArgs::Create(name, message, userData));
}

void SceneManager::UnloadScene(const std::string& sceneAssetName, void* userData) {
  if (sceneAssetName.empty()) throw FrameworkException("Scene asset name is invalid.");
  if (SceneIsLoading(sceneAssetName))
    throw FrameworkException("Scene asset '{0}' is being loaded.", sceneAssetName);
  auto it = loaded_.find(sceneAssetName);
  if (it == loaded_.end())
    throw FrameworkException("Scene asset '{0}' is not loaded yet.", sceneAssetName);
  // At once, so that the same scene may be loaded again right after (the scene-loading step
  // unloads every scene and then loads the next one in the same call).
  Loaded l = it->second;
  // The entry was copied first, because erasing it would otherwise take the scene pointer and
  // asset needed below.
  loaded_.erase(it);
  if (world_) world_->UnloadScene(*l.scene);
  ModuleRegistry::Get<ResourceManager>().UnloadAsset(l.asset);
  Fire(this, UnloadSceneSuccessEventArgs::Create(sceneAssetName, userData));
}

// Nothing to poll: loads advance through the resource manager's callbacks.
void SceneManager::Update(float, float) {}

// Only forgets: no scene is unloaded and no event sent. A load callback that arrives later finds
// loading_ empty and returns.
void SceneManager::Shutdown() {
  loaded_.clear();
  loading_.clear();
  world_ = nullptr;
}

}  // namespace fw

namespace fw {

void RegisterSceneComponentType() {
  eng::ComponentRegistry::Register(
      "SceneComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<SceneComponent>();
      });
}

}  // namespace fw
