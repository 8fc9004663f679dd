/*
 * Gives static access to one shared cache of UI materials.
 */
#pragma once
// UI materials by name (the grey "UIGray").
#include <functional>
#include <string>

#include "base/assets/asset_cache.h"
#include "engine/render/material.h"

namespace Ombrel {

class MaterialLoadManage {
 public:
  using Callback = std::function<void()>;
  static void LoadDefaultMaterial();
  // The callback runs at once when the material is already loaded.
  static void LoadMaterial(const std::string& materialName,
                           Callback loadSuccessCabllback = nullptr);
  // Null while the material is not loaded; it does not start a load.
  static eng::MaterialPtr Material(const std::string& materialName);
  static void UnLoadMaterial(const std::string& atlasName);
  static bool IsPreloadReady();
  static AssetCache& Cache();
};

}  // namespace Ombrel
