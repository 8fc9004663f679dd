/*
 * Writes two values into the settings store and checks that ServiceSettings::Load copies them into
 * Current and leaves the absent ones empty.
 */
#include "shell/services/service_settings.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/core/framework_module.h"
#include "framework/setting/setting_manager.h"
#include "support/temp_dir.h"

namespace Ombrel {
namespace {

TEST(ServiceSettingsTest, LoadReadsTheSettingsStoreAndDefaultsToEmpty) {
  TempDir dir("ombrel_service_settings");
  std::filesystem::path file = dir / "settings.json";
  fw::SettingManager& store = fw::ModuleRegistry::Get<fw::SettingManager>();
  store.SetFilePath(file.string());
  store.SetString(ServiceSettings::kEventLogEndpointKey, "https://logs.example.net");
  store.SetString(ServiceSettings::kAdUnitIdKey, "0123456789abcdef");
  // The store holds no entry for this field, so Load has to empty it; skipping absent keys would
  // keep the old value.
  ServiceSettings::Current().appTypeId = "stale";
  ServiceSettings::Load();
  EXPECT_EQ(ServiceSettings::Current().eventLogEndpoint, "https://logs.example.net");
  EXPECT_EQ(ServiceSettings::Current().adUnitId, "0123456789abcdef");
  EXPECT_EQ(ServiceSettings::Current().appTypeId, "");
  EXPECT_EQ(ServiceSettings::Current().adSdkKey, "");
  // Current and the modules outlive the test, so both are put back.
  ServiceSettings::Current() = {};
  fw::ModuleRegistry::ShutdownAll();
}

}  // namespace
}  // namespace Ombrel
