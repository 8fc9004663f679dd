/*
 * Loads dictionary texts into one key-to-text map and answers lookups from it. ReadData queues an
 * asset read; its callback hands the bytes to ParseData, which runs the installed parser, and the
 * outcome is fired as an event. Entries of several dictionaries add up in the same map. The
 * default parser picks entries by the language set at that moment, so SetLanguage must come before
 * the parse and does not change texts already loaded.
 */
#include "framework/localization/localization_manager.h"

#include <nlohmann/json.hpp>

#include "engine/json/json_text.h"
#include "framework/core/guard.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"

namespace fw {

void LocalizationManager::Shutdown() {
  reads_.Clear();
  dictionary_.clear();
}

void LocalizationManager::ReadData(const std::string& dictionaryAssetName, int priority,
                                   void* userData) {
  // The callback runs after ReadData has returned, so it holds its own copy of the name. userData
  // is passed on untouched in each of the three outcomes.
  reads_.Enqueue(
      dictionaryAssetName, priority, this,
      [this, dictionaryAssetName, userData](bool ok, const std::string& bytes,
                                            const std::string& error, float duration) {
        auto& events = ModuleRegistry::Get<EventPool>();
        if (!ok) {
          events.Fire(this,
                      LoadDictionaryFailureEventArgs::Create(dictionaryAssetName, error, userData));
        } else if (!ParseData(bytes, userData)) {
          events.Fire(this,
                      LoadDictionaryFailureEventArgs::Create(
                          dictionaryAssetName,
                          "Can not parse dictionary '" + dictionaryAssetName + "'.", userData));
        } else {
          events.Fire(this, LoadDictionarySuccessEventArgs::Create(dictionaryAssetName, duration,
                                                                   userData));
        }
      });
}

bool LocalizationManager::ParseData(std::string_view text, void* userData) {
  bool result = false;
  // An empty parser short-circuits to false without being called. The parser's own answer comes
  // back through result, because Guard's return value only tells whether the call got through.
  if (!Guard("Dictionary parser", [&] { result = parser_ && parser_(*this, text, userData); }))
    return false;
  return result;
}

bool LocalizationManager::ParseJsonDictionary(LocalizationManager& manager, std::string_view text,
                                              void*) {
  try {
    // Ordered: a refused key stops the parse, so "the entries before it" are those of the text.
    if (!eng::JsonDepthWithin(text)) throw std::runtime_error("the dictionary nests too deep");
    nlohmann::ordered_json list = nlohmann::ordered_json::parse(text);
    if (!list.is_array()) throw std::runtime_error("a dictionary is a JSON array");
    const std::string_view language = LanguageName(manager.language());
    for (const auto& object : list) {
      // Objects of other languages are skipped before "dic" is looked up, so they may lack it. If
      // no object matches, the parse succeeds and adds nothing.
      if (object.at("language").get<std::string>() != language) continue;
      for (auto& [key, value] : object.at("dic").items()) {
        // Entries go straight into the manager and are not rolled back: if "B" is already present,
        // {"A": "x", "B": "y"} adds "A", then returns false.
        if (!manager.AddRawString(key, value.get<std::string>())) {
          Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.",
                       key);
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& e) {
    Log::Warning("Can not parse dictionary data with exception '{0}'.", e.what());
    return false;
  }
}

bool LocalizationManager::AddRawString(const std::string& key, const std::string& value) {
  if (key.empty() || dictionary_.count(key)) return false;
  dictionary_.emplace(key, value);
  return true;
}

std::string LocalizationManager::GetRawString(const std::string& key) const {
  auto it = dictionary_.find(key);
  // An absent key and an empty text look the same here; HasRawString tells them apart.
  return it == dictionary_.end() ? std::string() : it->second;
}

}  // namespace fw
