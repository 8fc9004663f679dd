/*
 * Serves templates and assets from maps, asking a kind's loader for assets not yet held.
 */
#include "engine/templates/asset_provider.h"

namespace eng {

void MemoryAssetProvider::AddTemplate(std::string assetPath, nlohmann::json document) {
  // Adding a path again replaces the entry; whoever holds the earlier pointer keeps the old
  // document.
  templates_[std::move(assetPath)] = std::make_shared<const nlohmann::json>(std::move(document));
}

std::shared_ptr<const nlohmann::json> MemoryAssetProvider::FindTemplate(
    std::string_view assetPath) {
  auto it = templates_.find(assetPath);
  return it == templates_.end() ? nullptr : it->second;
}

std::shared_ptr<void> MemoryAssetProvider::FindAsset(std::type_index kind, std::string_view name) {
  std::pair<std::type_index, std::string> key{kind, std::string(name)};
  auto it = assets_.find(key);
  if (it != assets_.end()) return it->second;
  auto loader = loaders_.find(kind);
  if (loader == loaders_.end()) return nullptr;
  std::shared_ptr<void> loaded = loader->second(name);
  // Null is stored too, so a failed name is not loaded again until Add replaces it.
  assets_[std::move(key)] = loaded;
  return loaded;
}

}  // namespace eng
