/*
 * Converts languages to names and back through one constexpr table, so both directions agree.
 */
#include "framework/localization/language.h"

#include "engine/core/enum_names.h"

namespace fw {
namespace {

constexpr auto kNames = eng::MakeEnumNames<Language>({
    {Language::Unspecified, "Unspecified"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
    {Language::English, "English"},
    {Language::French, "French"},
    {Language::German, "German"},
    {Language::Italian, "Italian"},
    {Language::Japanese, "Japanese"},
    {Language::Korean, "Korean"},
    {Language::Portuguese, "Portuguese"},
    {Language::Russian, "Russian"},
    {Language::Spanish, "Spanish"},
});

}  // namespace

// A value outside the table, such as a cast integer, gives "Unspecified" instead of an empty view.
std::string_view LanguageName(Language language) {
  std::string_view name = kNames.Name(language);
  return name.empty() ? "Unspecified" : name;
}

// "Unspecified" is itself in the table, so it yields a language, not an empty optional.
std::optional<Language> LanguageFromName(std::string_view name) { return kNames.Value(name); }

}  // namespace fw
