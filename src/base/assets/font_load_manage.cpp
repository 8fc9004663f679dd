/*
 * Loads fonts and their outline materials into two caches that keep the raw assets.
 * LoadShowFontAndMaterial picks the font listed for the current language and requests it with one
 * material per suffix; GetFont and GetFontMaterial hand the assets out later, and the caller casts
 * them to the kind it needs.
 */
#include "base/assets/font_load_manage.h"

#include "base/assets/asset_utility.h"
#include "engine/core/debug_log.h"

namespace Ombrel {

// The font last matched by LoadShowFontAndMaterial; a language that no entry lists leaves it
// unchanged.
std::string FontLoadManage::CurrentLanguageFontNameStr;

namespace {
// The asset is its own value, so no kind is refused at load time and GetAs<fw::Asset> gets back
// exactly what was stored.
AssetCache::Decode KeepAsset() {
  return [](const fw::AssetPtr& asset, std::string&) -> AssetCache::Value { return asset; };
}
// Unlike RequestOnce, it does not call back at once for a path that has already loaded.
void RequestIfNew(AssetCache& cache, const std::string& path, FontLoadManage::Callback callback) {
  if (cache.IsRequested(path)) return;
  AssetCache::Action action;
  if (callback) action = [callback = std::move(callback)](const AssetCache::Value&) { callback(); };
  cache.Request(path, std::move(action), /*onceOnly=*/true);
}
}  // namespace

const std::vector<std::pair<std::string, std::vector<fw::PackageLanguage>>>&
FontLoadManage::FontNames() {
  static const std::vector<std::pair<std::string, std::vector<fw::PackageLanguage>>> names{
      {"fontzipMin", {fw::PackageLanguage::English, fw::PackageLanguage::Portuguese}}};
  return names;
}

// A suffix's index here becomes the group number in LocalizationText, which ties the same outline
// together across fonts.
const std::vector<std::string>& FontLoadManage::FontMaterialNames() {
  static const std::vector<std::string> names{
      "-outline-big-dark", "-outline-blue", "-outline-brown",     "-outline-mid-dark",
      "-outline-orange",   "-outline-red",  "-outline-small-dark"};
  return names;
}

// Built on first use, so callers need not care about the order in which statics are initialised.
AssetCache& FontLoadManage::FontCache() {
  static AssetCache cache("FontLoadManage", KeepAsset());
  return cache;
}
AssetCache& FontLoadManage::MaterialCache() {
  static AssetCache cache("FontLoadManage", KeepAsset());
  return cache;
}

void FontLoadManage::LoadFont(const std::string& fontName, Callback callback) {
  RequestIfNew(FontCache(), AssetUtility::GetFontAsset(fontName), std::move(callback));
}
void FontLoadManage::LoadMaterial(const std::string& materialName, Callback callback) {
  RequestIfNew(MaterialCache(), AssetUtility::GetFontMaterialAsset(materialName),
               std::move(callback));
}

void FontLoadManage::LoadShowFontAndMaterial() {
  fw::PackageLanguage current = fw::LocalizationPackage::Instance().CurrentLanguage();
  // The loop does not stop at a match: if several fonts list the language, the last one wins.
  for (const auto& [font, languages] : FontNames())
    for (fw::PackageLanguage l : languages)
      if (l == current) CurrentLanguageFontNameStr = font;
  eng::DebugLog::Log("Loading FontName:" + CurrentLanguageFontNameStr);
  LoadFont(CurrentLanguageFontNameStr);
  // The suffix follows the font name directly, as in "fontzipMin" + "-outline-blue" =
  // "fontzipMin-outline-blue".
  for (const auto& suffix : FontMaterialNames()) LoadMaterial(CurrentLanguageFontNameStr + suffix);
}

fw::AssetPtr FontLoadManage::GetFont(const std::string& fontName) {
  return FontCache().GetAs<fw::Asset>(AssetUtility::GetFontAsset(fontName));
}
fw::AssetPtr FontLoadManage::GetFontMaterial(const std::string& materialName) {
  return MaterialCache().GetAs<fw::Asset>(AssetUtility::GetFontMaterialAsset(materialName));
}
// Caches without requests count as ready, so ask only after the loads have been requested.
bool FontLoadManage::IsPreloadReady() {
  return FontCache().IsPreloadReady() && MaterialCache().IsPreloadReady();
}

}  // namespace Ombrel
