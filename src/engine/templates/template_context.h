#pragma once
// What a component factory gets while a template is instantiated: the node being built, asset
// look-ups, references to other nodes of the same template (resolved once the whole tree exists)
// and error reporting that names the template file and the node.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/templates/asset_provider.h"

namespace eng {

class World;

// A template named by a field (a row template a form instantiates later, say).
struct TemplateRef {
  std::string assetPath;
  std::shared_ptr<const nlohmann::json> document;
  explicit operator bool() const { return document != nullptr; }
};

class TemplateContext {
 public:
  World& world() const { return world_; }
  AssetProvider& assets() const { return assets_; }
  const std::string& templatePath() const { return templatePath_; }
  // The node being built, as a path from its template's root ("" for the root itself).
  const std::string& nodePath() const { return nodePath_; }
  const std::string& componentType() const { return componentType_; }

  // Reports a problem with the node being built; the whole instantiation is then refused.
  void Error(std::string_view message);
  bool HasErrors() const { return !errors_.empty(); }

  // A reference to another node of this template: a string holding its path from the template's
  // root ("" or "." for the root). `apply` runs after the whole tree exists and only when every
  // reference resolves. An absent key is no reference (returns true); a wrong type is an error.
  bool ReferenceNode(const nlohmann::json& fields, std::string_view key,
                     std::function<void(GameObject&)> apply);
  // The same for a component of type T on the referenced node.
  template <class T>
  bool ReferenceComponent(const nlohmann::json& fields, std::string_view key,
                          std::function<void(T&)> apply) {
    std::string label(key);
    return ReferenceNode(fields, key, [this, label, apply = std::move(apply)](GameObject& target) {
      if (T* c = target.GetComponent<T>())
        apply(*c);
      else
        Error("field '" + label + "': node '" + target.name() + "' has no such component");
    });
  }

  // An asset named by a string field; `kind` names it in errors ("sprite", "skeleton data").
  // Absent and not required: null without error. Missing asset or wrong type: error and null.
  template <class T>
  std::shared_ptr<T> Asset(const nlohmann::json& fields, std::string_view key,
                           std::string_view kind, bool required = false) {
    std::string name;
    if (!AssetName(fields, key, kind, required, name)) return nullptr;
    auto asset = assets_.Find<T>(name);
    if (!asset) MissingAsset(key, kind, name);
    return asset;
  }
  // Another template named by a string field (asset path); it must exist.
  TemplateRef Template(const nlohmann::json& fields, std::string_view key, bool required = false);

 private:
  friend class TemplateBuild;
  struct Deferred {
    GameObject* scopeRoot;
    std::string path, templatePath, nodePath, componentType, field;
    std::function<void(GameObject&)> apply;
  };
  TemplateContext(World& world, AssetProvider& assets, std::vector<std::string>& errors,
                  std::vector<Deferred>& deferred)
      : world_(world), assets_(assets), errors_(errors), deferred_(deferred) {}
  bool AssetName(const nlohmann::json& fields, std::string_view key, std::string_view kind,
                 bool required, std::string& name);
  void MissingAsset(std::string_view key, std::string_view kind, const std::string& name);

  World& world_;
  AssetProvider& assets_;
  std::vector<std::string>& errors_;
  std::vector<Deferred>& deferred_;
  std::string templatePath_, nodePath_, componentType_;
  GameObject* scopeRoot_ = nullptr;
};

}  // namespace eng
