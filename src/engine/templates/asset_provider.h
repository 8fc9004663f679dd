#pragma once
// Where templates find what they name: other templates by asset path, and assets by kind and name
// (sprites "Atlas/sprite", fonts, materials, skeleton data "demo_hero"). The framework's resource
// manager implements it for the game; MemoryAssetProvider serves tests and the template checker.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace eng {

class AssetProvider {
 public:
  virtual ~AssetProvider() = default;

  // The parsed template or scene document at this asset path, or null when there is none.
  virtual std::shared_ptr<const nlohmann::json> FindTemplate(std::string_view assetPath) = 0;
  // The asset of this kind and name, or null when there is none.
  virtual std::shared_ptr<void> FindAsset(std::type_index kind, std::string_view name) = 0;

  template <class T>
  std::shared_ptr<T> Find(std::string_view name) {
    return std::static_pointer_cast<T>(FindAsset(std::type_index(typeid(T)), name));
  }
};

// Keeps everything in maps; assets may also come from a loader per kind, asked once per name.
class MemoryAssetProvider : public AssetProvider {
 public:
  void AddTemplate(std::string assetPath, nlohmann::json document);
  template <class T>
  void Add(std::string name, std::shared_ptr<T> asset) {
    assets_[{std::type_index(typeid(T)), std::move(name)}] = std::move(asset);
  }
  // Loader for every name of kind T not added by hand; its result (even null) is kept.
  template <class T>
  void SetLoader(std::function<std::shared_ptr<T>(std::string_view name)> load) {
    loaders_[std::type_index(typeid(T))] =
        [load = std::move(load)](std::string_view n) -> std::shared_ptr<void> { return load(n); };
  }

  std::shared_ptr<const nlohmann::json> FindTemplate(std::string_view assetPath) override;
  std::shared_ptr<void> FindAsset(std::type_index kind, std::string_view name) override;
  const std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>>& templates()
      const {
    return templates_;
  }

 private:
  std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> templates_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets_;
  std::map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> loaders_;
};

}  // namespace eng
