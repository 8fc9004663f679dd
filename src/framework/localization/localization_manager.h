#pragma once
// The framework's localization: the dictionary (key -> text) of the framework's language, filled
// from dictionary texts. ReadData completes on a later frame with LoadDictionarySuccessEventArgs
// or LoadDictionaryFailureEventArgs carrying the request's user data. The dictionary parser is a
// seam (the game may plug its own); the default reads the JSON dictionary format:
//   [ { "language": "English", "dic": { "Key": "Text", ... } }, ... ]
// adding the entries of the objects whose "language" is the current language's name.
#include <fmt/format.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/file/asset_read_queue.h"
#include "framework/localization/language.h"

namespace fw {

class LocalizationManager : public FrameworkModule {
 public:
  using DictionaryParser =
      std::function<bool(LocalizationManager& manager, std::string_view text, void* userData)>;

  int Priority() const override { return ModulePriority::Localization; }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    reads_.Update(realElapseSeconds);
  }
  void Shutdown() override;

  Language language() const { return language_; }
  void SetLanguage(Language language) { language_ = language; }

  void ReadData(const std::string& dictionaryAssetName, int priority = 0, void* userData = nullptr);
  // Runs the dictionary parser (inside the guard: a throw is a false result).
  bool ParseData(std::string_view text, void* userData = nullptr);
  void SetDictionaryParser(DictionaryParser parser) { parser_ = std::move(parser); }
  // The default JSON dictionary parse described above.
  static bool ParseJsonDictionary(LocalizationManager& manager, std::string_view text,
                                  void* userData);

  // Refuses an empty key and a key already present.
  bool AddRawString(const std::string& key, const std::string& value);
  bool HasRawString(const std::string& key) const { return dictionary_.count(key) != 0; }
  // "" when absent.
  std::string GetRawString(const std::string& key) const;
  bool RemoveRawString(const std::string& key) { return dictionary_.erase(key) > 0; }
  void RemoveAllRawStrings() { dictionary_.clear(); }
  int DictionaryCount() const { return static_cast<int>(dictionary_.size()); }

  // The text for key with "{0}"-style arguments filled; "<NoKey>key" when absent and
  // "<Error>key,text" when the arguments do not fit the text.
  template <class... Args>
  std::string GetString(const std::string& key, Args&&... args) const {
    auto it = dictionary_.find(key);
    if (it == dictionary_.end()) return "<NoKey>" + key;
    if constexpr (sizeof...(Args) == 0) {
      return it->second;
    } else {
      try {
        return fmt::vformat(it->second, fmt::make_format_args(args...));
      } catch (const fmt::format_error&) {
        return "<Error>" + key + "," + it->second;
      }
    }
  }

 private:
  Language language_ = Language::English;
  std::map<std::string, std::string, std::less<>> dictionary_;
  DictionaryParser parser_ = &LocalizationManager::ParseJsonDictionary;
  AssetReadQueue reads_;
};

class LocalizationComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "LocalizationComponent"; }
  LocalizationManager& Manager() const { return ModuleRegistry::Get<LocalizationManager>(); }
  Language language() const { return Manager().language(); }
  void SetLanguage(Language language) { Manager().SetLanguage(language); }
  void ReadData(const std::string& dictionaryAssetName, void* userData = nullptr) {
    Manager().ReadData(dictionaryAssetName, 0, userData);
  }
  void ReadData(const std::string& dictionaryAssetName, int priority, void* userData) {
    Manager().ReadData(dictionaryAssetName, priority, userData);
  }
  bool ParseData(std::string_view text, void* userData = nullptr) {
    return Manager().ParseData(text, userData);
  }
  void SetDictionaryParser(LocalizationManager::DictionaryParser parser) {
    Manager().SetDictionaryParser(std::move(parser));
  }
  bool AddRawString(const std::string& key, const std::string& value) {
    return Manager().AddRawString(key, value);
  }
  bool HasRawString(const std::string& key) const { return Manager().HasRawString(key); }
  std::string GetRawString(const std::string& key) const { return Manager().GetRawString(key); }
  bool RemoveRawString(const std::string& key) { return Manager().RemoveRawString(key); }
  void RemoveAllRawStrings() { Manager().RemoveAllRawStrings(); }
  int DictionaryCount() const { return Manager().DictionaryCount(); }
  template <class... Args>
  std::string GetString(const std::string& key, Args&&... args) const {
    return Manager().GetString(key, std::forward<Args>(args)...);
  }
};

}  // namespace fw
