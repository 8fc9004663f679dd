#pragma once
// Which font and outline material a text label uses in each supported language, and the switch of
// a label to the pair of the current language.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "framework/localization/localization_package.h"

namespace eng::ui {
class Text;
}

namespace Ombrel {

struct LocalFont {
  std::string fontName;
  std::string MaterialName;
  int Group = 0;  // index of the outline material
  std::vector<fw::PackageLanguage> language;
};

class LocalizationText {
 public:
  using LanguagePairs = std::map<fw::PackageLanguage, std::pair<std::string, std::string>>;

  static std::vector<LocalFont>& LocalFontList();
  static std::map<std::string, LanguagePairs>& localFontMap();
  // Appends one record per outline suffix for the font.
  static void LoadSupportLanguage(const std::string& fontName,
                                  const std::vector<fw::PackageLanguage>& supportedLanguages);
  // Fills the map from the list (once per run).
  static void SetLocalFontMap();
  // Switches the label to the font and material of the current language; logs and leaves it
  // unchanged when its pair is unknown.
  static void UpdateLocalTextUI(eng::ui::Text* label);
};

// A plain UI text that shows the framework dictionary's text for its key whenever it is enabled.
class LocalizeText : public eng::Component {
 public:
  std::string_view TypeName() const override { return "LocalizeText"; }
  std::string dictionaryKey;
  eng::ui::Text* text = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
};

void RegisterLocalizeTextComponent();

}  // namespace Ombrel
