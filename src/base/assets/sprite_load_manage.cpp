/*
 * Loads sprite atlases by short name into one static cache and finds single sprites in them.
 * LoadDefaultAtlas requests the preload list, LoadAtlas adds others, and the lookups read only
 * what has arrived.
 */
#include "base/assets/sprite_load_manage.h"

#include "base/assets/asset_utility.h"
#include "base/assets/cache_requests.h"
#include "framework/resource/engine_asset_decoders.h"

namespace Ombrel {

AssetCache& SpriteLoadManage::Cache() {
  static AssetCache cache("SpriteLoadManage",
                          DecodeEngineAsset<eng::SpriteAtlas>("a sprite atlas"));
  return cache;
}

// IsPreloadReady waits for all of these. An atlas first requested later joins the same flags, so
// readiness turns false again until it has loaded.
void SpriteLoadManage::LoadDefaultAtlas() {
  for (const char* name : {"UIBattlePrepareForm", "UIMainForm", "UIMonsterInfoForm", "MonstersIcon",
                           "UICaptainForm", "CaptainSkillsIcon", "ArmyCardIcon", "ArmyLockIcon",
                           "BattleSelectBuffIcon", "UIBattlingForm", "UIStartPage", "UISettingForm",
                           "UIAgreementForm", "SceneBattleElement", "SceneBattleBgTrack"})
    LoadAtlas(name);
}

void SpriteLoadManage::LoadAtlas(const std::string& atlasName, Callback callback) {
  RequestOnce(Cache(), AssetUtility::GetUIAtlasAsset(atlasName), std::move(callback));
}

eng::SpriteAtlasPtr SpriteLoadManage::Atlas(const std::string& atlasName) {
  return Cache().GetAs<eng::SpriteAtlas>(AssetUtility::GetUIAtlasAsset(atlasName));
}

eng::SpritePtr SpriteLoadManage::Sprite(const std::string& atlasName,
                                        const std::string& spriteName) {
  // A missing atlas gives null at once; the lookup neither waits nor starts a load.
  auto atlas = Atlas(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

// Readiness is not affected, since the path's flag is kept.
void SpriteLoadManage::UnLoadAtlas(const std::string& atlasName) {
  Cache().Unload(AssetUtility::GetUIAtlasAsset(atlasName));
}
bool SpriteLoadManage::IsPreloadReady() { return Cache().IsPreloadReady(); }

}  // namespace Ombrel
