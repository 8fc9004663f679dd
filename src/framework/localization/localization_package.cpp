/*
 * Keeps the words of a JSON package by id, with a second map from key to id, and answers lookups
 * in the package's language. Words arrive through ReadWords, which queues a read and fires an
 * event, or through the first lookup, which makes EnsureLoaded read the default asset. Both ways
 * end in ParseWords. A word holds its texts for all the languages listed in its entry, so changing
 * the language needs no new read.
 */
#include "framework/localization/localization_package.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/json/json_text.h"
#include "framework/event/event_pool.h"
#include "framework/file/asset_source.h"
#include "framework/file/text_values.h"
#include "framework/log/log.h"

namespace fw {
namespace {

constexpr auto kNames = eng::MakeEnumNames<PackageLanguage>({
    {PackageLanguage::Afrikaans, "Afrikaans"},
    {PackageLanguage::Arabic, "Arabic"},
    {PackageLanguage::Chinese, "Chinese"},
    {PackageLanguage::Dutch, "Dutch"},
    {PackageLanguage::English, "English"},
    {PackageLanguage::French, "French"},
    {PackageLanguage::German, "German"},
    {PackageLanguage::Italian, "Italian"},
    {PackageLanguage::Japanese, "Japanese"},
    {PackageLanguage::Korean, "Korean"},
    {PackageLanguage::Portuguese, "Portuguese"},
    {PackageLanguage::Russian, "Russian"},
    {PackageLanguage::Spanish, "Spanish"},
    {PackageLanguage::ChineseSimplified, "ChineseSimplified"},
    {PackageLanguage::ChineseTraditional, "ChineseTraditional"},
    {PackageLanguage::Unknown, "Unknown"},
});

}  // namespace

// TextOf uses these names as keys into a word's texts, so they must match the language names in
// the words file.
std::string_view PackageLanguageName(PackageLanguage language) {
  std::string_view name = kNames.Name(language);
  return name.empty() ? "Unknown" : name;
}

std::optional<PackageLanguage> PackageLanguageFromName(std::string_view name) {
  return kNames.Value(name);
}

void LocalizationPackage::Shutdown() {
  reads_.Clear();
  byId_.clear();
  idByKey_.clear();
  // With both flags down, the next lookup can load the default asset again. The current language
  // and the set of words already warned about are kept.
  loaded_ = false;
  readAsked_ = false;
}

void LocalizationPackage::ReadWords(const std::string& assetName, int priority, void* userData) {
  // Raised before the read completes, so that a lookup in the meantime does not start a second
  // read through EnsureLoaded.
  readAsked_ = true;
  reads_.Enqueue(assetName, priority, this,
                 [this, assetName, userData](bool ok, const std::string& bytes,
                                             const std::string& error, float) {
                   auto& events = ModuleRegistry::Get<EventPool>();
                   // Starts as the read error and is overwritten by ParseWords when the text is
                   // bad, so the failure branch reports either cause.
                   std::string parseError = error;
                   if (ok && ParseWords(bytes, &parseError)) {
                     events.Fire(this, LoadWordsSuccessEventArgs::Create(
                                           assetName, static_cast<int>(byId_.size()), userData));
                   } else {
                     Log::Error("Can not load words '{0}': {1}", assetName, parseError);
                     events.Fire(
                         this, LoadWordsFailureEventArgs::Create(assetName, parseError, userData));
                   }
                 });
}

bool LocalizationPackage::ParseWords(std::string_view text, std::string* error) {
  // Words are gathered in local maps and moved into the members only at the end, so an exception
  // halfway leaves the earlier words in place.
  std::map<int, Word> byId;
  std::map<std::string, int, std::less<>> idByKey;
  try {
    if (!eng::JsonDepthWithin(text)) throw std::runtime_error("the package nests too deep");
    nlohmann::json root = nlohmann::json::parse(text);
    for (const auto& entry : root.at("words")) {
      Word w;
      // The id and the texts are required, since at() throws without them. The key is optional; a
      // word without one can be found only by id.
      w.id = entry.at("id").get<int>();
      w.key = entry.value("key", std::string());
      for (auto& [language, value] : entry.at("texts").items())
        w.texts[language] = value.get<std::string>();
      // One duplicate refuses the whole package: two entries with id 509 fail with "word id 509
      // appears twice". Empty keys are exempt from the key check below.
      if (byId.count(w.id))
        throw std::runtime_error("word id " + std::to_string(w.id) + " appears twice");
      if (!w.key.empty() && !idByKey.emplace(w.key, w.id).second)
        throw std::runtime_error("word key '" + w.key + "' appears twice");
      byId.emplace(w.id, std::move(w));
    }
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
  byId_ = std::move(byId);
  idByKey_ = std::move(idByKey);
  loaded_ = true;
  return true;
}

void LocalizationPackage::EnsureLoaded() {
  // loaded_ covers words given directly to ParseWords, readAsked_ a read that is pending or has
  // failed. A failed read is therefore not repeated on each lookup.
  if (loaded_ || readAsked_) return;
  readAsked_ = true;
  AssetSource::Read(kWordsAsset, 0, [this](bool ok, std::string bytes, std::string error) {
    if (!ok || !ParseWords(bytes, &error))
      Log::Error("Can not load words '{0}': {1}", kWordsAsset, error);
  });
}

// With Portuguese as the language, a word holding only English "Yes" gives "Yes", and one holding
// only French gives "". A text that is present but empty is returned as it is, without the
// fallback.
std::string LocalizationPackage::TextOf(const Word& word) const {
  auto it = word.texts.find(std::string(PackageLanguageName(language_)));
  if (it != word.texts.end()) return it->second;
  it = word.texts.find("English");
  return it != word.texts.end() ? it->second : std::string();
}

std::string LocalizationPackage::GetWord(int wordId) {
  EnsureLoaded();
  auto it = byId_.find(wordId);
  if (it == byId_.end()) {
    // insert tells whether the entry is new, which limits the warning to one per word. Ids are
    // stored as decimal text in the same set as keys.
    if (warned_.insert(std::to_string(wordId)).second)
      Log::Warning("Word id '{0}' is not in the localization package.", wordId);
    return {};
  }
  return TextOf(it->second);
}

std::string LocalizationPackage::GetWordByKey(std::string_view wordKey) {
  EnsureLoaded();
  auto it = idByKey_.find(wordKey);
  if (it == idByKey_.end()) {
    if (warned_.insert(std::string(wordKey)).second)
      Log::Warning("Word key '{0}' is not in the localization package.", wordKey);
    return {};
  }
  // at() finds the id because ParseWords fills both maps from the same entries and replaces them
  // together.
  return TextOf(byId_.at(it->second));
}

std::string LocalizationPackage::GetWord(std::string_view wordIdOrKey) {
  // The id reading wins: "509" is looked up as id 509 even if some word has that text as its key.
  if (auto id = ParseIntText(wordIdOrKey)) return GetWord(*id);
  return GetWordByKey(wordIdOrKey);
}

}  // namespace fw
