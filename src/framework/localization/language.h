#pragma once
// The framework's localization languages. Dictionary files and asset folders use the names
// ("English", "ChineseSimplified"). The framework's language starts as English and is changed
// only by the game, never from the machine's locale.
#include <optional>
#include <string_view>

namespace fw {

enum class Language {
  Unspecified = 0,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
};

std::string_view LanguageName(Language language);
std::optional<Language> LanguageFromName(std::string_view name);  // exact, case-sensitive

}  // namespace fw
