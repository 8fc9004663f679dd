#include "shell/services/service_settings.h"

namespace Ombrel {

ServiceSettings& ServiceSettings::Current() {
  static ServiceSettings settings;
  return settings;
}

DeviceIdentity& DeviceIdentity::Current() {
  static DeviceIdentity identity;
  return identity;
}

}  // namespace Ombrel
