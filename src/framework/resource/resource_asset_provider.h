#pragma once
// Gives templates what they name while they are built (engine/templates AssetProvider): template
// documents by asset path, loaded at once through the resource manager's cache, and other assets
// by kind and short name through resolvers that the game sets, since it owns the naming rules
// (for example a sprite "UIMainForm/btn" found in the atlas
// "Assets/GameMain/Res/Atlas/UIMainForm.atlas").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/templates/asset_provider.h"
#include "framework/log/log.h"
#include "framework/resource/resource_manager.h"

namespace fw {

class ResourceAssetProvider : public eng::AssetProvider {
 public:
  // Null: the run's resource module (ModuleRegistry), fetched at each look-up.
  explicit ResourceAssetProvider(ResourceManager* resources = nullptr) : resources_(resources) {}

  using Resolver =
      std::function<std::shared_ptr<void>(std::string_view name, ResourceManager& resources)>;
  template <class T>
  void SetResolver(
      std::function<std::shared_ptr<T>(std::string_view name, ResourceManager& resources)>
          resolve) {
    resolvers_[std::type_index(typeid(T))] = [resolve = std::move(resolve)](std::string_view n,
                                                                            ResourceManager& r) {
      return std::static_pointer_cast<void>(resolve(n, r));
    };
  }
  void SetResolver(std::type_index kind, Resolver resolver) {
    resolvers_[kind] = std::move(resolver);
  }

  // Resolvers by path pattern, loaded at once and kept by the resource manager's cache:
  //   provider.SetAssetPattern<eng::Font>("Assets/GameMain/Res/Fonts/{0}.ttf",
  //   fw::AssetKind::Font);
  // gives the font "fontzipMin" from Assets/GameMain/Res/Fonts/fontzipMin.ttf. T is the engine
  // class an EngineAsset<T> of that kind holds.
  template <class T>
  void SetAssetPattern(std::string pattern, AssetKind kind) {
    SetResolver<T>(
        [pattern, kind](std::string_view name, ResourceManager& resources) -> std::shared_ptr<T> {
          AssetPtr asset = resources.LoadAssetNow(Log::Format(pattern, name), kind);
          auto* engine = asset ? asset->As<EngineAsset<T>>() : nullptr;
          return engine ? engine->value() : nullptr;
        });
  }
  // Sprites named "Atlas/sprite" from the atlas file of that pattern
  // ("Assets/GameMain/Res/Atlas/{0}.atlas").
  void SetSpriteAtlasPattern(std::string pattern);

  std::shared_ptr<const nlohmann::json> FindTemplate(std::string_view assetPath) override;
  std::shared_ptr<void> FindAsset(std::type_index kind, std::string_view name) override;

 private:
  ResourceManager& resources() const;
  ResourceManager* resources_;
  std::map<std::type_index, Resolver> resolvers_;
};

// The provider every framework manager instantiates templates with (one per run).
ResourceAssetProvider& DefaultAssetProvider();

}  // namespace fw
