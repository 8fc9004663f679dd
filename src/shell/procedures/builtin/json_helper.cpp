/*
 * Maps BuildInfo to and from JSON; nlohmann::json finds these two functions by argument-dependent
 * lookup, so they must stay in BuildInfo's namespace.
 */
#include "shell/procedures/builtin/json_helper.h"

namespace Ombrel {

void to_json(nlohmann::json& j, const BuildInfo& v) {
  j = nlohmann::json{
      {"GameVersion", v.GameVersion},         {"InternalGameVersion", v.InternalGameVersion},
      {"CheckVersionUrl", v.CheckVersionUrl}, {"WindowsAppUrl", v.WindowsAppUrl},
      {"MacOSAppUrl", v.MacOSAppUrl},         {"IOSAppUrl", v.IOSAppUrl},
      {"AndroidAppUrl", v.AndroidAppUrl}};
}

// A missing or null member leaves its field alone: {"InternalGameVersion": 3} sets 3 and keeps the
// strings empty. The text "3" there would throw, and JsonHelper::ToObject returns nothing.
void from_json(const nlohmann::json& j, BuildInfo& v) {
  ReadMember(j, "GameVersion", v.GameVersion);
  ReadMember(j, "InternalGameVersion", v.InternalGameVersion);
  ReadMember(j, "CheckVersionUrl", v.CheckVersionUrl);
  ReadMember(j, "WindowsAppUrl", v.WindowsAppUrl);
  ReadMember(j, "MacOSAppUrl", v.MacOSAppUrl);
  ReadMember(j, "IOSAppUrl", v.IOSAppUrl);
  ReadMember(j, "AndroidAppUrl", v.AndroidAppUrl);
}

}  // namespace Ombrel
