/*
 * Holds the process-wide service settings and device identity, each created on first use. Load
 * overwrites the four settings from the framework's store; code that copies a setting earlier
 * keeps the empty text.
 */
#include "shell/services/service_settings.h"

#include "framework/core/framework_module.h"
#include "framework/setting/setting_manager.h"

namespace Ombrel {

ServiceSettings& ServiceSettings::Current() {
  static ServiceSettings settings;
  return settings;
}

void ServiceSettings::Load() {
  fw::SettingManager& store = fw::ModuleRegistry::Get<fw::SettingManager>();
  ServiceSettings& s = Current();
  s.eventLogEndpoint = store.GetString(kEventLogEndpointKey);
  s.appTypeId = store.GetString(kAppTypeIdKey);
  s.adSdkKey = store.GetString(kAdSdkKeyKey);
  s.adUnitId = store.GetString(kAdUnitIdKey);
}

DeviceIdentity& DeviceIdentity::Current() {
  static DeviceIdentity identity;
  return identity;
}

}  // namespace Ombrel
