/*
 * Keeps the settings as one JSON object in memory: the first access loads the file, getters and
 * setters work on that object, and changes reach the disk only through Save. A file that can't be
 * used leaves the object empty and goes to SetAside, which tries to move it away. If the move
 * fails, keepAsidePending_ stays set and Save must manage the move before it writes.
 */
#include "framework/setting/setting_manager.h"

#include <cmath>

#include "engine/json/json_text.h"
#include "framework/file/file_io.h"
#include "framework/file/paths.h"
#include "framework/log/log.h"

namespace fw {

std::string SettingManager::FilePath() const {
  return path_.empty() ? Paths::UserDataFile(kFileName) : path_;
}

// Calling this again discards unsaved changes. The state is reset before the first return, so
// values_ is an object however the load ends. loaded_ stays true even after a failure, so later
// accesses don't read a bad file again.
bool SettingManager::Load() {
  loaded_ = true;
  keepAsidePending_ = false;
  values_ = nlohmann::json::object();
  std::string path = FilePath();
  if (path.empty()) {
    Log::Error(
        "Setting file path is not set: the user data folder is unknown; settings start from "
        "defaults.");
    return false;
  }
  if (int removed = FileIO::RemoveLeftoverTemporaries(path))
    Log::Warning("Removed {0} temporary file(s) that an interrupted save left beside '{1}'.",
                 removed, path);
  // The kind is checked before opening, because opening a FIFO for reading can block without end.
  switch (FileIO::KindOf(path)) {
    case FileIO::Kind::Missing:
      return true;             // first run
    case FileIO::Kind::Other:  // a folder, a FIFO, a dangling link: never opened
      return SetAside(path, "it is not a regular file");
    case FileIO::Kind::Regular:
      break;
  }
  std::string error;
  auto text = FileIO::ReadAll(path, &error);
  if (!text) return SetAside(path, error);
  nlohmann::json parsed = eng::ParseJson(*text);
  if (parsed.is_discarded()) return SetAside(path, "it is not JSON, cut short or nested too deep");
  if (!parsed.is_object()) return SetAside(path, "it is not a JSON object");
  values_ = std::move(parsed);
  return true;
}

// The flag goes up before the move is tried, and KeepAside lowers it only on success, so a failed
// move is still owed when Save runs.
bool SettingManager::SetAside(const std::string& path, const std::string& reason) {
  Log::Error("Settings file '{0}' can not be used ({1}); settings start from defaults.", path,
             reason);
  keepAsidePending_ = true;
  KeepAside(path);
  return false;
}

bool SettingManager::KeepAside(const std::string& path) {
  std::string error;
  std::optional<std::string> copy = FileIO::KeepAside(path, &error);
  if (!copy) {
    Log::Error("Can not move the damaged settings '{0}' aside: {1}", path, error);
    return false;
  }
  keepAsidePending_ = false;
  Log::Warning("The damaged settings were kept as '{0}'.", *copy);
  return true;
}

bool SettingManager::Save() {
  // Without this, saving a store that was not yet read would replace the file with an empty
  // object.
  EnsureLoaded();
  std::string path = FilePath();
  if (path.empty()) {
    Log::Error("Can not save settings: the user data folder is unknown.");
    return false;
  }
  if (keepAsidePending_ && !KeepAside(path)) {
    Log::Error("Settings are not saved: the damaged settings '{0}' would be written over.", path);
    return false;
  }
  std::string error;
  // The replace handler writes invalid UTF-8 in a string as replacement characters; the default
  // handler would throw.
  if (!FileIO::WriteAtomically(
          path, values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), &error)) {
    Log::Error("Can not save settings '{0}': {1}", path, error);
    return false;
  }
  return true;
}

void SettingManager::EnsureLoaded() {
  if (!loaded_) Load();
}

// The pointer aims into values_ and holds only until the entry is removed or the store is reset or
// reloaded.
const nlohmann::json* SettingManager::Find(const std::string& name) {
  EnsureLoaded();
  auto it = values_.find(name);
  return it == values_.end() ? nullptr : &*it;
}

bool SettingManager::HasSetting(const std::string& name) { return Find(name) != nullptr; }

bool SettingManager::RemoveSetting(const std::string& name) {
  EnsureLoaded();
  return values_.erase(name) > 0;
}

void SettingManager::RemoveAllSettings() {
  EnsureLoaded();
  values_ = nlohmann::json::object();
}

int SettingManager::Count() {
  EnsureLoaded();
  return static_cast<int>(values_.size());
}

std::vector<std::string> SettingManager::GetAllSettingNames() {
  EnsureLoaded();
  std::vector<std::string> names;
  for (auto it = values_.begin(); it != values_.end(); ++it) names.push_back(it.key());
  return names;
}

// A missing name gives the default silently; a value of another type gives it with a warning and
// stays in the store.
bool SettingManager::GetBool(const std::string& name, bool defaultValue) {
  const nlohmann::json* v = Find(name);
  if (!v) return defaultValue;
  if (v->is_boolean()) return v->get<bool>();
  Log::Warning("Setting '{0}' is not a bool.", name);
  return defaultValue;
}

// A stored 3000000000 is an integer but exceeds INT32_MAX, so it warns and gives the default. So
// does 3.0, which is parsed as a float.
int SettingManager::GetInt(const std::string& name, int defaultValue) {
  const nlohmann::json* v = Find(name);
  if (!v) return defaultValue;
  if (v->is_number_integer()) {
    auto i = v->get<int64_t>();
    if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<int>(i);
  }
  Log::Warning("Setting '{0}' is not an int.", name);
  return defaultValue;
}

float SettingManager::GetFloat(const std::string& name, float defaultValue) {
  const nlohmann::json* v = Find(name);
  if (!v) return defaultValue;
  // Integers pass too: a 1 in the file reads as 1.0.
  if (v->is_number()) return v->get<float>();
  Log::Warning("Setting '{0}' is not a float.", name);
  return defaultValue;
}

std::string SettingManager::GetString(const std::string& name, const std::string& defaultValue) {
  const nlohmann::json* v = Find(name);
  if (!v) return defaultValue;
  if (v->is_string()) return v->get<std::string>();
  Log::Warning("Setting '{0}' is not a string.", name);
  return defaultValue;
}

void SettingManager::SetBool(const std::string& name, bool value) {
  EnsureLoaded();
  values_[name] = value;
}

void SettingManager::SetInt(const std::string& name, int value) {
  EnsureLoaded();
  values_[name] = value;
}

void SettingManager::SetFloat(const std::string& name, float value) {
  EnsureLoaded();
  // JSON has no NaN or infinity; the library would write null, which GetFloat rejects after the
  // next load. The earlier value stays.
  if (!std::isfinite(value)) {
    Log::Warning("Setting '{0}' refuses a value that is not a finite number.", name);
    return;
  }
  values_[name] = value;
}

void SettingManager::SetString(const std::string& name, const std::string& value) {
  EnsureLoaded();
  values_[name] = value;
}

}  // namespace fw
