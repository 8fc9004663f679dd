#pragma once
// The version information the version-check address answers with; keys are the member names,
// spelled exactly. ForceUpdateGame is read but nothing acts on it.
#include <optional>
#include <string>
#include <string_view>

namespace Ombrel {

struct VersionInfo {
  bool ForceUpdateGame = false;
  std::string LatestGameVersion;
  int InternalGameVersion = 0;
  int InternalResourceVersion = 0;
  std::string UpdatePrefixUri;
  int VersionListLength = 0;
  int VersionListHashCode = 0;
  int VersionListZipLength = 0;
  int VersionListZipHashCode = 0;

  // Nothing when the text is not a JSON object of this shape.
  static std::optional<VersionInfo> Parse(std::string_view json);
};

}  // namespace Ombrel
