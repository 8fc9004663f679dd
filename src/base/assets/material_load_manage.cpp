/*
 * Loads UI materials by short name into one static cache and hands them out again. Loading, lookup
 * and unloading build the path with the same helper, so they meet on one key, and the decoder
 * refuses an asset that is not a material.
 */
#include "base/assets/material_load_manage.h"

#include "base/assets/asset_utility.h"
#include "base/assets/cache_requests.h"

namespace Ombrel {

AssetCache& MaterialLoadManage::Cache() {
  static AssetCache cache("MaterialLoadManage", DecodeEngineAsset<eng::Material>("a material"));
  return cache;
}

// Requests "Assets/GameMain/Res/Materials/UI/UIGray.mat".
void MaterialLoadManage::LoadDefaultMaterial() { LoadMaterial("UIGray"); }

void MaterialLoadManage::LoadMaterial(const std::string& materialName, Callback callback) {
  RequestOnce(Cache(), AssetUtility::GetUIMaterialAsset(materialName), std::move(callback));
}

eng::MaterialPtr MaterialLoadManage::Material(const std::string& materialName) {
  return Cache().GetAs<eng::Material>(AssetUtility::GetUIMaterialAsset(materialName));
}

void MaterialLoadManage::UnLoadMaterial(const std::string& name) {
  Cache().Unload(AssetUtility::GetUIMaterialAsset(name));
}
bool MaterialLoadManage::IsPreloadReady() { return Cache().IsPreloadReady(); }

}  // namespace Ombrel
