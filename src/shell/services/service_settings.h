#pragma once
// Addresses and keys of the outside services. None is built in: all are empty until the app sets
// them, and with the event-log endpoint empty no request is sent.
#include <string>

namespace Ombrel {

struct ServiceSettings {
  // Scheme and host of the event-log service ("https://logs.example.net"); the request path
  // "/AppLog_OT/event" is added to it.
  std::string eventLogEndpoint;
  // The event-log service's application type id (6 decimal digits).
  std::string appTypeId;
  // The ad network's SDK key and rewarded-ad unit id.
  std::string adSdkKey;
  std::string adUnitId;

  // Keys in the framework's settings store.
  static constexpr const char* kEventLogEndpointKey = "Service.EventLogEndpoint";
  static constexpr const char* kAppTypeIdKey = "Service.AppTypeId";
  static constexpr const char* kAdSdkKeyKey = "Service.AdSdkKey";
  static constexpr const char* kAdUnitIdKey = "Service.AdUnitId";

  static ServiceSettings& Current();
  // Reads the current values from the framework's settings store (absent keys: empty). The app
  // calls it once at start-up, before any service component wakes.
  static void Load();
};

// What the device says about itself, filled by the app from the platform.
struct DeviceIdentity {
  std::string region;      // English name of the current region
  std::string os;          // operating system description
  std::string appVersion;  // application version text
  std::string deviceId;    // unique device identifier

  static DeviceIdentity& Current();
};

}  // namespace Ombrel
