/*
 * Finds assets by name under the GameMain folder. The constructor gives the base provider one
 * loader function per asset type, and FindTemplate adds templates read from disk to the base's
 * memory store. Sprites and skeletons both get their pictures through Atlas, so they share its
 * cache. Names pass SafeName before they become part of a file path, and a refused name gives null
 * like a missing asset.
 */
#include "app/host/host_assets.h"

#include <filesystem>

#include "engine/render/material.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/templates/template_validator.h"
#include "framework/log/log.h"

namespace Ombrel::App {
namespace fs = std::filesystem;
namespace {
// Names come from data files: keep them to plain relative names inside the asset folder.
bool SafeName(std::string_view name) {
  // Two dots are refused wherever they stand, so "a..b" fails as well as "../a". Slashes after the
  // first character are fine, as in "Res/Atlas".
  return !name.empty() && name.find("..") == std::string_view::npos && name.front() != '/' &&
         name.find('\\') == std::string_view::npos;
}
}  // namespace

HostAssetProvider::HostAssetProvider(eng::AssetLoader& loader, std::string gameMainDir)
    : loader_(loader), gameMain_(std::move(gameMainDir)) {
  // The loaders capture this, so the provider must stay at one address for as long as they can be
  // called.
  SetLoader<eng::Sprite>([this](std::string_view name) -> std::shared_ptr<eng::Sprite> {
    // Split at the first slash: "Demo/panel" is sprite "panel" of atlas "Demo", and "Demo/a/b" is
    // sprite "a/b". A name without a slash gives null.
    auto slash = name.find('/');
    if (slash == std::string_view::npos) return nullptr;
    auto atlas = Atlas(name.substr(0, slash));
    return atlas ? atlas->GetSprite(name.substr(slash + 1)) : nullptr;
  });
  SetLoader<eng::SpriteAtlas>([this](std::string_view name) { return Atlas(name); });
  SetLoader<eng::Font>([this](std::string_view name) -> std::shared_ptr<eng::Font> {
    if (!SafeName(name)) return nullptr;
    return loader_.LoadFont(
        (fs::path(gameMain_) / "Fonts" / (std::string(name) + ".ttf")).string());
  });
  SetLoader<eng::Material>(
      [](std::string_view name) { return eng::Material::Create(std::string(name)); });
  SetLoader<eng::Texture>([this](std::string_view name) -> std::shared_ptr<eng::Texture> {
    if (!SafeName(name)) return nullptr;
    return loader_.LoadTexture((fs::path(gameMain_) / name).string());
  });
  SetLoader<eng::SkeletonData>([this](std::string_view name) -> std::shared_ptr<eng::SkeletonData> {
    if (!SafeName(name)) return nullptr;
    std::string error;
    auto data = eng::LoadSkeletonFile(
        fs::path(gameMain_) / "Res" / "Skeleton" / (std::string(name) + ".asset"),
        std::string(name), error);
    if (!data) {
      fw::Log::Error("Can not load skeleton data '{0}': {1}", name, error);
      return nullptr;
    }
    // A missing sprite is worth a warning but does not fail the load; the skeleton is returned
    // without it.
    for (auto& missing : eng::ResolveSkeletonSprites(
             *data, [this](std::string_view atlas) { return Atlas(atlas); }))
      fw::Log::Warning("Skeleton '{0}' has no sprite '{1}'.", name, missing);
    return data;
  });
}

eng::SpriteAtlasPtr HostAssetProvider::Atlas(std::string_view name) {
  auto it = atlases_.find(name);
  // A stored null counts as found: an atlas that failed once is not tried again while this
  // provider lives.
  if (it != atlases_.end()) return it->second;
  eng::SpriteAtlasPtr atlas;
  if (SafeName(name))
    atlas = loader_.LoadAtlas(
        (fs::path(gameMain_) / "Res" / "Atlas" / (std::string(name) + ".atlas")).string());
  atlases_.emplace(std::string(name), atlas);
  return atlas;
}

std::shared_ptr<const nlohmann::json> HostAssetProvider::FindTemplate(std::string_view assetPath) {
  if (auto known = MemoryAssetProvider::FindTemplate(assetPath)) return known;
  // "Assets/GameMain/<rel>" lives at <gameMain>/<rel>.
  constexpr std::string_view kPrefix = "Assets/GameMain/";
  // A path shorter than the prefix is fine here, as substr just returns what there is and the
  // comparison fails.
  if (assetPath.substr(0, kPrefix.size()) != kPrefix) return nullptr;
  std::string_view rel = assetPath.substr(kPrefix.size());
  if (!SafeName(rel)) return nullptr;
  nlohmann::json doc;
  std::string error;
  // A failed read gives null without a log line and is not remembered, so unlike an atlas the next
  // request reads the file again.
  if (!eng::ReadJsonFile(fs::path(gameMain_) / rel, doc, error)) return nullptr;
  // Stored under the full asset path, the key the first lookup uses, so the file is read once. The
  // second lookup returns the shared copy that the store now holds.
  AddTemplate(std::string(assetPath), std::move(doc));
  return MemoryAssetProvider::FindTemplate(assetPath);
}

}  // namespace Ombrel::App
