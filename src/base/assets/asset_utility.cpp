/*
 * Builds asset paths by filling a short name into a fixed folder pattern. Nothing here touches the
 * disk or tests that the asset exists. The load managers use the results as cache keys, so a
 * request and its later lookup must go through the same method with the same name, or the lookup
 * finds nothing.
 */
#include "base/assets/asset_utility.h"

#include "base/assets/dictionary_language.h"
#include "framework/log/log.h"

namespace Ombrel {

using fw::Log;

// With the name "Default", fromBytes true gives "Assets/GameMain/Configs/Default.bytes" and false
// gives "Default.txt" in the same folder.
std::string AssetUtility::GetConfigAsset(const std::string& assetName, bool fromBytes) {
  return Log::Format("Assets/GameMain/Configs/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}
std::string AssetUtility::GetDataTableAsset(const std::string& assetName, bool fromBytes) {
  return Log::Format("Assets/GameMain/DataTables/{0}.{1}", assetName, fromBytes ? "bytes" : "txt");
}
// The language is asked for on each call, so one name can give different paths before and after a
// language switch. The text form is .json here, not .txt as for configs and tables.
std::string AssetUtility::GetDictionaryAsset(const std::string& assetName, bool fromBytes) {
  return Log::Format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}",
                     DictionaryLanguageName(), assetName, fromBytes ? "bytes" : "json");
}
std::string AssetUtility::GetFontAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Res/Fonts/{0}.asset", assetName);
}
// Materials lie in the same folder as the fonts and differ by extension, so
// "fontzipMin-outline-red" gives "Assets/GameMain/Res/Fonts/fontzipMin-outline-red.mat".
std::string AssetUtility::GetFontMaterialAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Res/Fonts/{0}.mat", assetName);
}
std::string AssetUtility::GetUIAtlasAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Res/Atlas/{0}", assetName) + kAtlasExtension;
}
std::string AssetUtility::GetSkeletonDataAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Res/Skeleton/{0}.asset", assetName);
}
std::string AssetUtility::GetUIMaterialAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Res/Materials/UI/{0}.mat", assetName);
}
std::string AssetUtility::GetPrefabAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Res/Prefab/{0}", assetName) + kTemplateExtension;
}
// The name serves as both folder and file: "Battle" gives
// "Assets/GameMain/Scenes/Battle/Battle.json".
std::string AssetUtility::GetSceneAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Scenes/{0}/{1}", assetName, assetName) + kSceneExtension;
}
std::string AssetUtility::GetMusicAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Music/{0}.mp3", assetName);
}
std::string AssetUtility::GetSoundAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Sounds/{0}.wav", assetName);
}
// Entities, prefabs and forms share one extension but not one folder, so a short name may be
// reused among them.
std::string AssetUtility::GetEntityAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/Entities/{0}", assetName) + kTemplateExtension;
}
std::string AssetUtility::GetUIFormAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/UI/UIForms/{0}", assetName) + kTemplateExtension;
}
std::string AssetUtility::GetUISoundAsset(const std::string& assetName) {
  return Log::Format("Assets/GameMain/UI/UISounds/{0}.wav", assetName);
}
// Names a folder, so neither an extension nor a trailing slash is added.
std::string AssetUtility::GetSkeletonDataDirectory(const std::string& directoryName) {
  return Log::Format("Assets/GameMain/Res/Skeleton/{0}", directoryName);
}
std::string AssetUtility::GetPrefabDirectory(const std::string& directoryName) {
  return Log::Format("Assets/GameMain/Res/Prefab/{0}", directoryName);
}

}  // namespace Ombrel
