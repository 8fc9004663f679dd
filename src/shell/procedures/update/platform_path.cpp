/*
 * Finds the word for this build's platform in the version-check address in two steps: compile-time
 * macros select a player name, and string comparisons map it to the address's name.
 */
#include "shell/procedures/update/platform_path.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace Ombrel {

std::string_view BuildPlatformName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
  return "IPhonePlayer";
#else
  return "OSXPlayer";
#endif
#elif defined(_WIN32)
  return "WindowsPlayer";
#elif defined(__linux__)
  return "LinuxPlayer";
#else
  return "Unknown";
#endif
}

std::optional<std::string> PlatformPathFor(std::string_view platformName) {
  if (platformName == "WindowsPlayer" || platformName == "WindowsEditor") return "Windows";
  if (platformName == "OSXPlayer" || platformName == "OSXEditor") return "MacOS";
  if (platformName == "IPhonePlayer") return "IOS";
  if (platformName == "Android") return "Android";
  if (platformName == "LinuxPlayer") return "Linux";
  // A build named "Unknown" ends here, and ProcedureCheckVersion then sends no request.
  return std::nullopt;
}

}  // namespace Ombrel
