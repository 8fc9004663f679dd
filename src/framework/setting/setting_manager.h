#pragma once
// The settings store: typed values by name ("Setting.Language", "Setting.MusicVolume",
// "Agreement"; any text is a name, "." and "/" included), kept in "settings.json" in the user data
// folder. Read once on first use; Save writes the whole store atomically. A file that can not be
// used (not a regular file, unreadable, not JSON, cut short, nested too deep, not an object) gives
// the defaults with a logged error, never a crash or a hang, and is moved aside untouched as
// "settings.json.damaged-N" (as the save is); until that move has been made, Save refuses to
// write over it. Loading first removes the temporaries of a save that was killed midway.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"

namespace fw {

class SettingManager : public FrameworkModule {
 public:
  static constexpr const char* kFileName = "settings.json";

  int Priority() const override { return ModulePriority::Setting; }
  void Shutdown() override {}

  // The file (default: settings.json in the user data folder).
  void SetFilePath(std::string path) {
    path_ = std::move(path);
    loaded_ = false;
  }
  std::string FilePath() const;
  // Reads the file (again); false (logged) when it could not be read or parsed: defaults then.
  bool Load();
  // False (logged) when the write failed; the file then holds what it held before.
  bool Save();

  bool HasSetting(const std::string& name);
  bool RemoveSetting(const std::string& name);
  void RemoveAllSettings();
  int Count();
  std::vector<std::string> GetAllSettingNames();

  bool GetBool(const std::string& name, bool defaultValue = false);
  void SetBool(const std::string& name, bool value);
  int GetInt(const std::string& name, int defaultValue = 0);
  void SetInt(const std::string& name, int value);
  float GetFloat(const std::string& name, float defaultValue = 0.f);
  void SetFloat(const std::string& name, float value);
  std::string GetString(const std::string& name, const std::string& defaultValue = "");
  void SetString(const std::string& name, const std::string& value);

 private:
  void EnsureLoaded();
  const nlohmann::json* Find(const std::string& name);
  // Logs why the file can not be used and moves it aside; false (the load failed).
  bool SetAside(const std::string& path, const std::string& reason);
  bool KeepAside(const std::string& path);
  std::string path_;
  bool loaded_ = false;
  bool keepAsidePending_ = false;
  nlohmann::json values_ = nlohmann::json::object();
};

class SettingComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "SettingComponent"; }
  SettingManager& Manager() const { return ModuleRegistry::Get<SettingManager>(); }
  bool Load() { return Manager().Load(); }
  bool Save() { return Manager().Save(); }
  bool HasSetting(const std::string& name) { return Manager().HasSetting(name); }
  bool RemoveSetting(const std::string& name) { return Manager().RemoveSetting(name); }
  void RemoveAllSettings() { Manager().RemoveAllSettings(); }
  int Count() { return Manager().Count(); }
  std::vector<std::string> GetAllSettingNames() { return Manager().GetAllSettingNames(); }
  bool GetBool(const std::string& name, bool defaultValue = false) {
    return Manager().GetBool(name, defaultValue);
  }
  void SetBool(const std::string& name, bool value) { Manager().SetBool(name, value); }
  int GetInt(const std::string& name, int defaultValue = 0) {
    return Manager().GetInt(name, defaultValue);
  }
  void SetInt(const std::string& name, int value) { Manager().SetInt(name, value); }
  float GetFloat(const std::string& name, float defaultValue = 0.f) {
    return Manager().GetFloat(name, defaultValue);
  }
  void SetFloat(const std::string& name, float value) { Manager().SetFloat(name, value); }
  std::string GetString(const std::string& name, const std::string& defaultValue = "") {
    return Manager().GetString(name, defaultValue);
  }
  void SetString(const std::string& name, const std::string& value) {
    Manager().SetString(name, value);
  }
};

}  // namespace fw
