#pragma once
// The built-in build information; keys are the member names, spelled exactly.
#include <string>

namespace Ombrel {

struct BuildInfo {
  std::string GameVersion;
  int InternalGameVersion = 0;
  std::string CheckVersionUrl;  // {0} = the platform name
  std::string WindowsAppUrl;
  std::string MacOSAppUrl;
  std::string IOSAppUrl;
  std::string AndroidAppUrl;
};

}  // namespace Ombrel
