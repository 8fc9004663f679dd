/*
 * Gives labels the font and outline material of the current language, and fills texts from the
 * dictionary. SetLocalFontMap must run before UpdateLocalTextUI: it turns the rows of
 * LocalFontList into a map from a label's present font and material to the pair for each language.
 * LocalizeText works apart from this and only sets the string.
 */
#include "base/assets/text/localization_text.h"

#include "base/assets/font_load_manage.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "framework/resource/engine_asset_decoders.h"

namespace Ombrel {

namespace {
bool g_listBuilt = false;
std::string WithoutInstanceSuffix(std::string name) {
  const std::string suffix = " (Instance)";
  // Removes each occurrence, so "fontzipMin-outline-red (Instance) (Instance)" becomes
  // "fontzipMin-outline-red".
  for (size_t at; (at = name.find(suffix)) != std::string::npos;) name.erase(at, suffix.size());
  return name;
}
}  // namespace

std::vector<LocalFont>& LocalizationText::LocalFontList() {
  static std::vector<LocalFont> list;
  if (!g_listBuilt) {
    // Set before the fill, because LoadSupportLanguage calls LocalFontList again and would
    // otherwise recurse without end.
    g_listBuilt = true;
    for (const auto& [font, languages] : FontLoadManage::FontNames())
      LoadSupportLanguage(font, languages);
  }
  return list;
}

std::map<std::string, LocalizationText::LanguagePairs>& LocalizationText::localFontMap() {
  static std::map<std::string, LanguagePairs> map;
  return map;
}

// Adds one row per outline. For "fontzipMin" and i = 1 the row holds material
// "fontzipMin-outline-blue" and group 1.
void LocalizationText::LoadSupportLanguage(const std::string& fontName,
                                           const std::vector<fw::PackageLanguage>& languages) {
  const auto& suffixes = FontLoadManage::FontMaterialNames();
  for (size_t i = 0; i < suffixes.size(); ++i)
    LocalFontList().push_back({fontName, fontName + suffixes[i], static_cast<int>(i), languages});
}

void LocalizationText::SetLocalFontMap() {
  std::map<int, LanguagePairs> byGroup;
  // Collects, for each outline group, which font and material serve each language. emplace keeps
  // the first entry, so an earlier font wins when two list the same language.
  for (const LocalFont& f : LocalFontList())
    for (fw::PackageLanguage l : f.language)
      byGroup[f.Group].emplace(l, std::make_pair(f.fontName, f.MaterialName));
  // Rows of one group get the same language table, so a label in one font can find another font
  // with the same outline. The material name already contains the font name, hence keys such as
  // "fontzipMin-fontzipMin-outline-blue".
  for (const LocalFont& f : LocalFontList())
    localFontMap()[fw::Log::Format("{0}-{1}", f.fontName, f.MaterialName)] = byGroup[f.Group];
}

void LocalizationText::UpdateLocalTextUI(eng::ui::Text* label) {
  if (!label) {
    eng::DebugLog::Error("UpdateLocalTextUI: the label reference is missing.");
    return;
  }
  try {
    fw::PackageLanguage language = fw::LocalizationPackage::Instance().CurrentLanguage();
    // A label without a font or material gives an empty part, which matches no key; it is logged
    // below and the label stays unchanged.
    std::string fontName = label->font() ? label->font()->name() : "";
    // Keys hold plain material names, so the instance suffix has to go before the lookup.
    std::string materialName =
        label->material() ? WithoutInstanceSuffix(label->material()->name()) : "";
    std::string key = fw::Log::Format("{0}-{1}", fontName, materialName);
    auto it = localFontMap().find(key);
    if (it == localFontMap().end()) {
      fw::Log::Error("font key invalid. font_key:{0} gameObject name: {1}", key,
                     label->gameObject().name());
      return;
    }
    auto pair = it->second.find(language);
    if (pair == it->second.end()) {
      fw::Log::Error("currentLanguage font invalid. language: {0}, font_key:{1}",
                     fw::PackageLanguageName(language), key);
      return;
    }
    // Fonts and materials that never loaded (or are not engine fonts) leave the label as it is.
    if (fw::AssetPtr font = FontLoadManage::GetFont(pair->second.first))
      if (auto* engineFont = font->As<fw::FontAsset>()) label->SetFont(engineFont->value());
    // Independent of the font above: if only one of the two has loaded, that one is still applied.
    if (fw::AssetPtr material = FontLoadManage::GetFontMaterial(pair->second.second))
      if (auto* m = material->As<fw::EngineAsset<eng::Material>>()) label->SetMaterial(m->value());
  } catch (const std::exception& e) {
    fw::Log::Error("{0}", e.what());
  }
}

// Stays null on an object without a Text, which OnEnable checks for.
void LocalizeText::Awake() { text = gameObject().GetComponent<eng::ui::Text>(); }

// The string is looked up at each enable, so a language change while the label is enabled does not
// refresh it here.
void LocalizeText::OnEnable() {
  if (text)
    text->SetText(fw::ModuleRegistry::Get<fw::LocalizationManager>().GetString(dictionaryKey));
}

// Has to run before a template that names "LocalizeText" is built.
void RegisterLocalizeTextComponent() {
  eng::ComponentRegistry::Register("LocalizeText",
                                   [](eng::GameObject& owner, const nlohmann::json& fields,
                                      eng::TemplateContext&) -> eng::Component* {
                                     auto* c = owner.AddComponent<LocalizeText>();
                                     // An absent key becomes an empty string, while a value that
                                     // is not a string makes the JSON library throw.
                                     c->dictionaryKey =
                                         fields.value("dictionaryKey", std::string());
                                     return c;
                                   });
}

}  // namespace Ombrel
