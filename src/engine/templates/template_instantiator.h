#pragma once
// Builds scene objects from templates and scenes (see docs/template-format.md).
//   template file: {"root": node}          scene file: {"roots": [node, ...]}
//   node: {"name", "active", "layer", "tag", "transform": {"position", "rotation", "scale"},
//          "components": [{"type": "Name", fields...}], "children": [node, ...]}
//   or a nested template: {"template": "Assets/GameMain/...json", overrides and extra parts}
// All or nothing: a template with any error (unknown component type, wrong field type, missing
// node, missing nested template) instantiates nothing and reports every error, each naming the
// template file and the node. Components wake (Awake, OnEnable) only once the whole tree is built
// and every reference is resolved.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/templates/asset_provider.h"

namespace eng {

struct InstantiateResult {
  GameObject* root = nullptr;
  std::vector<std::string> errors;
  explicit operator bool() const { return root != nullptr; }
  std::string ErrorText() const;  // the errors, one a line
};

struct SceneLoadResult {
  bool ok = false;
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  explicit operator bool() const { return ok; }
  std::string ErrorText() const;
};

class TemplateInstantiator {
 public:
  TemplateInstantiator(World& world, AssetProvider& assets) : world_(world), assets_(assets) {}

  // The template at this asset path, last under parent (nullptr: a root of scene, or of the
  // active scene when scene is null too).
  InstantiateResult Instantiate(std::string_view assetPath, GameObject* parent,
                                Scene* scene = nullptr);
  // The same from a document in hand; assetPath names it in errors.
  InstantiateResult InstantiateDocument(const nlohmann::json& document, std::string_view assetPath,
                                        GameObject* parent, Scene* scene = nullptr);
  // Every root object of a scene file into scene, after its current roots.
  SceneLoadResult LoadScene(std::string_view assetPath, Scene& scene);
  SceneLoadResult LoadSceneDocument(const nlohmann::json& document, std::string_view assetPath,
                                    Scene& scene);

  // Errors are also written to the debug log unless this is false (the checker collects them).
  bool logErrors = true;
  // False leaves the built roots inactive, so no component wakes (the checker builds this way).
  bool activateRoots = true;

 private:
  World& world_;
  AssetProvider& assets_;
};

}  // namespace eng
