#pragma once
// The configuration ("DefaultConfig"): named values read from a text asset, one per line as
// TAB-separated cells "<ignored>\tName\tComment\tValue" ('#' lines and blank lines skipped),
// read with typed defaults. ReadData completes on a later frame with LoadConfigSuccessEventArgs
// or LoadConfigFailureEventArgs carrying the request's user data.
#include <map>
#include <string>
#include <string_view>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/file/asset_read_queue.h"

namespace fw {

class ConfigManager : public FrameworkModule {
 public:
  int Priority() const override { return ModulePriority::Config; }
  void Update(float elapseSeconds, float realElapseSeconds) override {
    reads_.Update(realElapseSeconds);
  }
  void Shutdown() override;

  void ReadData(const std::string& configAssetName, int priority = 0, void* userData = nullptr);
  // Adds every line's value; a malformed line or a name already present fails the parse (the
  // values before it stay). Error set on failure.
  bool ParseData(std::string_view text, void* userData = nullptr, std::string* error = nullptr);

  bool HasConfig(const std::string& name) const { return values_.count(name) != 0; }
  // Refuses an empty or present name.
  bool AddConfig(const std::string& name, const std::string& value);
  bool RemoveConfig(const std::string& name) { return values_.erase(name) > 0; }
  void RemoveAllConfigs() { values_.clear(); }
  int Count() const { return static_cast<int>(values_.size()); }

  // An absent name or a value that does not parse as the type gives the default.
  bool GetBool(const std::string& name, bool defaultValue = false) const;
  int GetInt(const std::string& name, int defaultValue = 0) const;
  float GetFloat(const std::string& name, float defaultValue = 0.f) const;
  std::string GetString(const std::string& name, const std::string& defaultValue = "") const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
  AssetReadQueue reads_;
};

class ConfigComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "ConfigComponent"; }
  ConfigManager& Manager() const { return ModuleRegistry::Get<ConfigManager>(); }
  void ReadData(const std::string& configAssetName, void* userData = nullptr) {
    Manager().ReadData(configAssetName, 0, userData);
  }
  void ReadData(const std::string& configAssetName, int priority, void* userData) {
    Manager().ReadData(configAssetName, priority, userData);
  }
  bool ParseData(std::string_view text, void* userData = nullptr) {
    return Manager().ParseData(text, userData);
  }
  bool HasConfig(const std::string& name) const { return Manager().HasConfig(name); }
  bool AddConfig(const std::string& name, const std::string& value) {
    return Manager().AddConfig(name, value);
  }
  bool RemoveConfig(const std::string& name) { return Manager().RemoveConfig(name); }
  void RemoveAllConfigs() { Manager().RemoveAllConfigs(); }
  int Count() const { return Manager().Count(); }
  bool GetBool(const std::string& name, bool defaultValue = false) const {
    return Manager().GetBool(name, defaultValue);
  }
  int GetInt(const std::string& name, int defaultValue = 0) const {
    return Manager().GetInt(name, defaultValue);
  }
  float GetFloat(const std::string& name, float defaultValue = 0.f) const {
    return Manager().GetFloat(name, defaultValue);
  }
  std::string GetString(const std::string& name, const std::string& defaultValue = "") const {
    return Manager().GetString(name, defaultValue);
  }
};

}  // namespace fw
