/*
 * Finds the documents and assets that templates refer to, loading them on the spot through the
 * resource manager. Templates are looked up by full asset path; other assets go to the resolver
 * set for their type, and a type without one yields null.
 */
#include "framework/resource/resource_asset_provider.h"

#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/resource/engine_asset_decoders.h"

namespace fw {

ResourceManager& ResourceAssetProvider::resources() const {
  return resources_ ? *resources_ : ModuleRegistry::Get<ResourceManager>();
}

std::shared_ptr<const nlohmann::json> ResourceAssetProvider::FindTemplate(
    std::string_view assetPath) {
  std::string error;
  AssetPtr asset = resources().LoadAssetNow(std::string(assetPath), AssetKind::Json, &error);
  if (!asset) {
    Log::Warning("Can not find template '{0}': {1}", assetPath, error);
    return nullptr;
  }
  // The document lives as long as the asset does; the cache keeps it for the run.
  const nlohmann::json* doc = &asset->As<JsonAsset>()->json();
  // This pointer shares ownership of the asset while pointing at the document inside it, so no
  // JSON is copied.
  return std::shared_ptr<const nlohmann::json>(asset, doc);
}

std::shared_ptr<void> ResourceAssetProvider::FindAsset(std::type_index kind,
                                                       std::string_view name) {
  auto it = resolvers_.find(kind);
  if (it == resolvers_.end()) return nullptr;
  return it->second(name, resources());
}

void ResourceAssetProvider::SetSpriteAtlasPattern(std::string pattern) {
  // Takes the place of any earlier sprite resolver, as there is one for each type.
  SetResolver<eng::Sprite>(
      [pattern](std::string_view name, ResourceManager& resources) -> std::shared_ptr<eng::Sprite> {
        // The last slash splits the name: "UIMainForm/btn" fills the pattern with "UIMainForm" and
        // asks that atlas for "btn".
        size_t slash = name.rfind('/');
        if (slash == std::string_view::npos) return nullptr;
        AssetPtr asset =
            resources.LoadAssetNow(Log::Format(pattern, name.substr(0, slash)), AssetKind::Atlas);
        auto* atlas = asset ? asset->As<AtlasAsset>() : nullptr;
        return atlas ? atlas->value()->GetSprite(name.substr(slash + 1)) : nullptr;
      });
}

// Built at the first call with no manager of its own, so it uses the registry's module.
ResourceAssetProvider& DefaultAssetProvider() {
  static ResourceAssetProvider provider;
  return provider;
}

}  // namespace fw
