#pragma once
// The version list of the updatable resource mode, our own JSON:
//   { "InternalResourceVersion": 3,
//     "Resources": [ { "Name": "GameMain/UI/UIForms/UIMainForm.json", "Length": 812,
//                      "Hash": 2841150339, "Version": 3, "Groups": ["0"] } ] }
// Names are paths under the asset folder; "Hash" is the CRC-32 of the file (see crc32.h).
// A list that names anything outside the asset folder ("..", an absolute path) is refused whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

struct ResourceEntry {
  std::string name;
  int64_t length = 0;
  uint32_t hash = 0;
  int version = 0;
  std::vector<std::string> groups;

  bool InGroup(std::string_view group) const;
};

struct VersionList {
  int internalResourceVersion = 0;
  std::vector<ResourceEntry> resources;

  const ResourceEntry* Find(std::string_view name) const;

  // Nothing (with error set) for text that is not a well-formed list.
  static std::optional<VersionList> Parse(std::string_view text, std::string* error);
  std::string Serialize() const;
};

// Whether bytes match what the entry promises; error names the resource and what differs.
bool MatchesEntry(const ResourceEntry& entry, std::string_view bytes, std::string* error);

}  // namespace fw
