/*
 * Offers stateless helpers that turn a short asset name into the path handed to the resource
 * manager and used as a key by the caches. Callers pass the name without folder or extension,
 * since each helper adds both for its own kind of asset.
 */
#pragma once
// Full asset paths under "Assets/GameMain/" from short asset names.
#include <string>

namespace Ombrel {

class AssetUtility {
 public:
  // File extensions of the engine's own asset kinds.
  static constexpr const char* kAtlasExtension = ".atlas";
  // Shared by prefabs, entities and UI forms, so a change here moves all three.
  static constexpr const char* kTemplateExtension = ".json";
  // Separate from the template extension although the text is equal, so either can change alone.
  static constexpr const char* kSceneExtension = ".json";

  // For configs and data tables fromBytes picks .bytes over .txt.
  static std::string GetConfigAsset(const std::string& assetName, bool fromBytes);
  static std::string GetDataTableAsset(const std::string& assetName, bool fromBytes);
  // {0} is the name of the framework localization component's current language.
  static std::string GetDictionaryAsset(const std::string& assetName, bool fromBytes);
  static std::string GetFontAsset(const std::string& assetName);
  static std::string GetFontMaterialAsset(const std::string& assetName);
  static std::string GetUIAtlasAsset(const std::string& assetName);
  static std::string GetSkeletonDataAsset(const std::string& assetName);
  static std::string GetUIMaterialAsset(const std::string& assetName);
  static std::string GetPrefabAsset(const std::string& assetName);
  static std::string GetSceneAsset(const std::string& assetName);
  static std::string GetMusicAsset(const std::string& assetName);
  static std::string GetSoundAsset(const std::string& assetName);
  static std::string GetEntityAsset(const std::string& assetName);
  static std::string GetUIFormAsset(const std::string& assetName);
  static std::string GetUISoundAsset(const std::string& assetName);
  // The directory helpers add no extension and no trailing slash.
  static std::string GetSkeletonDataDirectory(const std::string& directoryName);
  static std::string GetPrefabDirectory(const std::string& directoryName);
};

}  // namespace Ombrel
