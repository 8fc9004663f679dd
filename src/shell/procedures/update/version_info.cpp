/*
 * Fills a VersionInfo from JSON text, member by member, for the version check.
 */
#include "shell/procedures/update/version_info.h"

#include <nlohmann/json.hpp>

#include "shell/procedures/builtin/json_helper.h"

namespace Ombrel {

// The JSON library finds this function by argument-dependent lookup, so it has to stay in the
// namespace of VersionInfo with this signature. A new field needs a line here as well as a member.
void from_json(const nlohmann::json& j, VersionInfo& v) {
  ReadMember(j, "ForceUpdateGame", v.ForceUpdateGame);
  ReadMember(j, "LatestGameVersion", v.LatestGameVersion);
  ReadMember(j, "InternalGameVersion", v.InternalGameVersion);
  ReadMember(j, "InternalResourceVersion", v.InternalResourceVersion);
  ReadMember(j, "UpdatePrefixUri", v.UpdatePrefixUri);
  ReadMember(j, "VersionListLength", v.VersionListLength);
  ReadMember(j, "VersionListHashCode", v.VersionListHashCode);
  ReadMember(j, "VersionListZipLength", v.VersionListZipLength);
  ReadMember(j, "VersionListZipHashCode", v.VersionListZipHashCode);
}

std::optional<VersionInfo> VersionInfo::Parse(std::string_view json) {
  return JsonHelper::ToObject<VersionInfo>(json);
}

}  // namespace Ombrel
