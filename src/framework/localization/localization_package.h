#pragma once
// The localization package: the game's word texts by word id (509) or word key
// ("UIAgreementForm_popup_bg_title") in the package's current language, read from
// "Assets/GameMain/Localization/words.json":
//   { "words": [ { "id": 509, "key": "UIAgreementForm_popup_bg_title",
//                  "texts": { "English": "...", "Portuguese": "..." } }, ... ] }
// A word without a text in the current language falls back to its English text. Separate from
// the framework's localization (its own language, its own enumeration: English is 10).
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/framework_module.h"
#include "framework/event/game_event_args.h"
#include "framework/file/asset_read_queue.h"

namespace fw {

enum class PackageLanguage {
  Afrikaans = 0,
  Arabic = 1,
  Chinese = 6,
  Dutch = 9,
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

std::string_view PackageLanguageName(PackageLanguage language);
std::optional<PackageLanguage> PackageLanguageFromName(std::string_view name);

class LocalizationPackage : public FrameworkModule {
 public:
  static constexpr const char* kWordsAsset = "Assets/GameMain/Localization/words.json";

  // The package of the run (a module: created on first use).
  static LocalizationPackage& Instance() { return ModuleRegistry::Get<LocalizationPackage>(); }

  int Priority() const override { return ModulePriority::Localization; }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    reads_.Update(realElapseSeconds);
  }
  void Shutdown() override;

  PackageLanguage CurrentLanguage() const { return language_; }
  void SetCurrentLanguage(PackageLanguage language) { language_ = language; }

  // Reads the words on a later frame: LoadWordsSuccessEventArgs or LoadWordsFailureEventArgs
  // with userData. A word asked for before any read has been asked for reads the file at once.
  void ReadWords(const std::string& assetName = kWordsAsset, int priority = 0,
                 void* userData = nullptr);
  // Replaces the words with those of the text; error set on failure (the words stay as they were).
  bool ParseWords(std::string_view text, std::string* error = nullptr);
  bool IsLoaded() const { return loaded_; }

  bool HasWord(int wordId) const { return byId_.count(wordId) != 0; }
  // The word's text; "" with a warning (once per word) when the package lacks it.
  std::string GetWord(int wordId);
  std::string GetWordByKey(std::string_view wordKey);
  // A decimal text is a word id, anything else a word key (table cells hold either).
  std::string GetWord(std::string_view wordIdOrKey);

 private:
  struct Word {
    int id = 0;
    std::string key;
    std::map<std::string, std::string> texts;  // language name -> text
  };
  void EnsureLoaded();
  std::string TextOf(const Word& word) const;

  PackageLanguage language_ = PackageLanguage::English;
  std::map<int, Word> byId_;
  std::map<std::string, int, std::less<>> idByKey_;
  bool loaded_ = false;
  bool readAsked_ = false;
  std::set<std::string> warned_;
  AssetReadQueue reads_;
};

class LoadWordsSuccessEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadWordsSuccessEventArgs>();
  int Id() const override { return EventId; }
  std::string WordsAssetName;
  int WordCount = 0;
  void* UserData = nullptr;
  static LoadWordsSuccessEventArgs* Create(std::string wordsAssetName, int wordCount,
                                           void* userData) {
    auto* e = ReferencePool::Acquire<LoadWordsSuccessEventArgs>();
    e->WordsAssetName = std::move(wordsAssetName);
    e->WordCount = wordCount;
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    WordsAssetName.clear();
    WordCount = 0;
    UserData = nullptr;
  }
};

class LoadWordsFailureEventArgs : public GameEventArgs {
 public:
  static inline const int EventId = EventIdOf<LoadWordsFailureEventArgs>();
  int Id() const override { return EventId; }
  std::string WordsAssetName;
  std::string ErrorMessage;
  void* UserData = nullptr;
  static LoadWordsFailureEventArgs* Create(std::string wordsAssetName, std::string errorMessage,
                                           void* userData) {
    auto* e = ReferencePool::Acquire<LoadWordsFailureEventArgs>();
    e->WordsAssetName = std::move(wordsAssetName);
    e->ErrorMessage = std::move(errorMessage);
    e->UserData = userData;
    return e;
  }
  void Clear() override {
    WordsAssetName.clear();
    ErrorMessage.clear();
    UserData = nullptr;
  }
};

}  // namespace fw
