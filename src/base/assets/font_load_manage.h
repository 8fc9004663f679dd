#pragma once
// Text-renderer fonts and their outline materials, by name; the font of the current language.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/assets/asset_cache.h"
#include "framework/localization/localization_package.h"
#include "framework/resource/asset.h"

namespace Ombrel {

class FontLoadManage {
 public:
  using Callback = std::function<void()>;
  static const std::vector<std::pair<std::string, std::vector<fw::PackageLanguage>>>& FontNames();
  static const std::vector<std::string>& FontMaterialNames();
  static std::string CurrentLanguageFontNameStr;

  static void LoadDefaultFontAndMaterial() {}
  // A name already requested is ignored (its callback too).
  static void LoadFont(const std::string& fontName, Callback loadSuccessCabllback = nullptr);
  static void LoadMaterial(const std::string& materialName,
                           Callback loadSuccessCabllback = nullptr);
  static void LoadShowFontAndMaterial();
  // The loaded font descriptor or font material, null when not loaded.
  static fw::AssetPtr GetFont(const std::string& fontName);
  static fw::AssetPtr GetFontMaterial(const std::string& materialName);
  static bool IsPreloadReady();
  static AssetCache& FontCache();
  static AssetCache& MaterialCache();
};

}  // namespace Ombrel
