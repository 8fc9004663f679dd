#include "framework/localization/language.h"

#include <array>
#include <utility>

namespace fw {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 12> kNames{{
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
}};

}  // namespace

std::string_view LanguageName(Language language) {
  for (auto& [l, n] : kNames)
    if (l == language) return n;
  return "Unspecified";
}

std::optional<Language> LanguageFromName(std::string_view name) {
  for (auto& [l, n] : kNames)
    if (n == name) return l;
  return std::nullopt;
}

}  // namespace fw
