#pragma once
// The platform's name in the version-check address: "Windows", "MacOS", "IOS", "Android", and
// "Linux" for the desktop build here. Nothing for any other platform.
#include <optional>
#include <string>
#include <string_view>

namespace Ombrel {

// The name of the platform this program was built for ("Linux", "Windows", ...), as the build
// knows it.
std::string_view BuildPlatformName();
// The address's name for a platform name; nothing when the platform is not supported.
std::optional<std::string> PlatformPathFor(std::string_view platformName);

}  // namespace Ombrel
