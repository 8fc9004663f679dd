/*
 * Loads named values from a text asset and converts them when they are read. ReadData queues a
 * request whose callback parses the bytes and fires a success or failure event; ParseData passes
 * the lines through AddConfig into values_, which the getters look up. Values are stored as text,
 * so one value can be read as several types.
 */
#include "framework/config/config_manager.h"

#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/text_values.h"
#include "framework/log/log.h"

namespace fw {

void ConfigManager::Shutdown() {
  reads_.Clear();
  values_.clear();
}

void ConfigManager::ReadData(const std::string& configAssetName, int priority, void* userData) {
  // The callback runs after this call has returned, so it holds its own copy of the asset name.
  // userData is kept as a bare pointer and must stay valid until the event's handlers are done
  // with it.
  reads_.Enqueue(
      configAssetName, priority, this,
      [this, configAssetName, userData](bool ok, const std::string& bytes, const std::string& error,
                                        float duration) {
        auto& events = ModuleRegistry::Get<EventPool>();
        std::string parseError;
        if (!ok) {
          events.Fire(this, LoadConfigFailureEventArgs::Create(configAssetName, error, userData));
        } else if (!ParseData(bytes, userData, &parseError)) {
          events.Fire(this,
                      LoadConfigFailureEventArgs::Create(configAssetName, parseError, userData));
        } else {
          events.Fire(this,
                      LoadConfigSuccessEventArgs::Create(configAssetName, duration, userData));
        }
      });
}

bool ConfigManager::ParseData(std::string_view text, void*, std::string* error) {
  int lineNumber = 0;
  for (std::string_view line : SplitLines(text)) {
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    auto cells = SplitCells(line);
    if (cells.size() < 4) {
      if (error) *error = "Config line " + std::to_string(lineNumber) + " has fewer than 4 cells.";
      return false;
    }
    // "\tSpeed\tnote\t5" stores "5" under "Speed". Blanks are trimmed here from the name but not
    // from the value.
    std::string name(TrimBlanks(cells[1]));
    // Parsing the same text twice without removing its values fails at the first name.
    if (!AddConfig(name, std::string(cells[3]))) {
      if (error)
        *error =
            "Can not add config with config name '" + name + "' which may be invalid or duplicate.";
      return false;
    }
  }
  return true;
}

bool ConfigManager::AddConfig(const std::string& name, const std::string& value) {
  if (name.empty() || values_.count(name)) return false;
  values_.emplace(name, value);
  return true;
}

bool ConfigManager::GetBool(const std::string& name, bool defaultValue) const {
  auto it = values_.find(name);
  if (it == values_.end()) return defaultValue;
  return ParseBoolText(it->second).value_or(defaultValue);
}

int ConfigManager::GetInt(const std::string& name, int defaultValue) const {
  auto it = values_.find(name);
  if (it == values_.end()) return defaultValue;
  return ParseIntText(it->second).value_or(defaultValue);
}

float ConfigManager::GetFloat(const std::string& name, float defaultValue) const {
  auto it = values_.find(name);
  if (it == values_.end()) return defaultValue;
  return ParseFloatText(it->second).value_or(defaultValue);
}

std::string ConfigManager::GetString(const std::string& name,
                                     const std::string& defaultValue) const {
  auto it = values_.find(name);
  // A name stored with an empty value gives the empty string, not the default.
  return it == values_.end() ? defaultValue : it->second;
}

}  // namespace fw
