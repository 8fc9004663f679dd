/*
 * Installs a dictionary parser in the localization manager for as long as the component lives. A
 * parse has two phases: ReadObjects turns the whole text into plain objects, throwing on any wrong
 * shape, and only then does ParseData add the strings of the current language. Malformed text
 * therefore adds nothing, whereas a refused key leaves the earlier entries in place.
 */
#include "shell/procedures/builtin/json_localization_helper.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/json/json_text.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {

// ordered_json keeps the members in the text's order.
std::vector<LocalizationSerializableObject> ReadObjects(std::string_view text) {
  // The depth is checked on the raw text, before any document is built from it.
  if (!eng::JsonDepthWithin(text)) throw std::runtime_error("the dictionary nests too deep");
  nlohmann::ordered_json list = nlohmann::ordered_json::parse(text);
  if (!list.is_array()) throw std::runtime_error("a dictionary is a JSON array of objects");
  std::vector<LocalizationSerializableObject> objects;
  for (const auto& item : list) {
    LocalizationSerializableObject object;
    if (!item.is_object()) throw std::runtime_error("a dictionary entry is not an object");
    // A missing or null language leaves the name empty, and the object is then compared like any
    // other.
    if (auto it = item.find("language"); it != item.end() && !it->is_null())
      object.language = it->get<std::string>();
    // An object without "dic" is valid and contributes no entries.
    if (auto it = item.find("dic"); it != item.end() && !it->is_null()) {
      if (!it->is_object()) throw std::runtime_error("'dic' is not an object");
      // A key repeated inside one "dic" is already a single entry in the parsed object, so it is
      // not refused as a duplicate later. A value that is not a string throws and fails the whole
      // text.
      for (const auto& [key, value] : it->items())
        object.dic.emplace_back(key, value.get<std::string>());
    }
    objects.push_back(std::move(object));
  }
  return objects;
}

}  // namespace

// Every exception from reading ends here as a warning and false, so callers only need to test the
// result.
bool JsonLocallizationHelper::ParseData(fw::LocalizationManager& manager,
                                        std::string_view dictionaryText, void*) {
  try {
    const std::string_view language = fw::LanguageName(manager.language());
    for (const LocalizationSerializableObject& object : ReadObjects(dictionaryText)) {
      // The comparison is exact: "english" does not match "English". Several objects of the same
      // language are all added in turn, and a text with none for the current language still
      // returns true.
      if (object.language != language) continue;
      for (const auto& [key, value] : object.dic) {
        // If one object gives A and B and a second of the same language gives B and C, the second
        // B is refused: A and B stay, and C is never tried.
        if (!manager.AddRawString(key, value)) {
          fw::Log::Warning(
              "Can not add raw string with key '{0}' which may be invalid or duplicate.", key);
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& e) {
    fw::Log::Warning("Can not parse dictionary data with exception '{0}'.", e.what());
    return false;
  }
}

// Must run before a dictionary is parsed, or the framework's own parser handles it. ParseData is
// static, so the manager holds no pointer to this component.
void JsonLocallizationHelper::Awake() {
  fw::ModuleRegistry::Get<fw::LocalizationManager>().SetDictionaryParser(&ParseData);
}

void JsonLocallizationHelper::OnDestroy() {
  // TryGet allows for a manager that no longer exists at teardown; otherwise the framework's
  // parser is put back.
  if (auto* manager = fw::ModuleRegistry::TryGet<fw::LocalizationManager>())
    manager->SetDictionaryParser(&fw::LocalizationManager::ParseJsonDictionary);
}

void RegisterJsonLocallizationHelper() {
  eng::ComponentRegistry::Register(
      "JsonLocallizationHelper", [](eng::GameObject& owner, eng::FieldReader&) -> eng::Component* {
        return owner.AddComponent<JsonLocallizationHelper>();
      });
}

}  // namespace Ombrel
