/*
 * Turns version list text into checked entries and back, and compares file bytes with an entry.
 * Parse is all or nothing: the first bad field ends it with an error and no list, so a caller
 * can't receive a partly filled one. Names that pass are relative and unique, which lets Find stop
 * at its first match. MatchesEntry tests bytes against an entry's length and hash.
 */
#include "framework/resource/version_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "engine/json/json_text.h"
#include "framework/resource/asset_path.h"
#include "framework/resource/crc32.h"

namespace fw {

// Group names are compared exactly; an entry without groups is in none, not in all.
bool ResourceEntry::InGroup(std::string_view group) const {
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// A linear scan. The pointer aims into the resources vector, so adding or removing entries can
// leave it dangling.
const ResourceEntry* VersionList::Find(std::string_view name) const {
  for (const auto& r : resources)
    if (r.name == name) return &r;
  return nullptr;
}

std::optional<VersionList> VersionList::Parse(std::string_view text, std::string* error) {
  auto fail = [&](std::string message) -> std::optional<VersionList> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  nlohmann::json doc = eng::ParseJson(text);
  if (doc.is_discarded() || !doc.is_object()) return fail("Version list is not a JSON object.");
  VersionList list;
  auto version = doc.find("InternalResourceVersion");
  if (version == doc.end() || !version->is_number_integer())
    return fail("Version list has no integer 'InternalResourceVersion'.");
  list.internalResourceVersion = version->get<int>();
  auto resources = doc.find("Resources");
  if (resources == doc.end() || !resources->is_array())
    return fail("Version list has no 'Resources' array.");
  std::unordered_set<std::string> seen;
  for (const auto& item : *resources) {
    if (!item.is_object()) return fail("Version list holds a resource that is not an object.");
    auto name = item.find("Name");
    auto length = item.find("Length");
    auto hash = item.find("Hash");
    if (name == item.end() || !name->is_string())
      return fail("Version list holds a resource without a name.");
    ResourceEntry entry;
    entry.name = name->get<std::string>();
    if (!AssetPath::IsSafeRelative(entry.name))
      return fail("Version list names resource '" + entry.name + "' outside the asset folder.");
    if (!seen.insert(entry.name).second)
      return fail("Version list names resource '" + entry.name + "' twice.");
    if (length == item.end() || !length->is_number_integer() || length->get<int64_t>() < 0)
      return fail("Resource '" + entry.name + "' has no valid 'Length'.");
    // The range is tested on the 64-bit value, before the cast below: 4294967296 would otherwise
    // wrap to hash 0.
    if (hash == item.end() || !hash->is_number_integer() || hash->get<int64_t>() < 0 ||
        hash->get<int64_t>() > int64_t(UINT32_MAX))
      return fail("Resource '" + entry.name + "' has no valid 'Hash'.");
    entry.length = length->get<int64_t>();
    entry.hash = static_cast<uint32_t>(hash->get<int64_t>());
    // Version and Groups may be absent, leaving 0 and an empty list; present but of the wrong
    // type, they still refuse the whole list.
    if (auto version = item.find("Version"); version != item.end()) {
      if (!version->is_number_integer() || version->get<int64_t>() < INT32_MIN ||
          version->get<int64_t>() > INT32_MAX)
        return fail("Resource '" + entry.name + "' has no valid 'Version'.");
      entry.version = version->get<int>();
    }
    if (auto groups = item.find("Groups"); groups != item.end()) {
      if (!groups->is_array())
        return fail("Resource '" + entry.name + "' has 'Groups' that are not a list.");
      for (const auto& g : *groups) {
        if (!g.is_string())
          return fail("Resource '" + entry.name + "' has a group that is not text.");
        entry.groups.push_back(g.get<std::string>());
      }
    }
    list.resources.push_back(std::move(entry));
  }
  return list;
}

// Writes all five keys for each entry, so an absent Version comes back as 0 and absent Groups as
// []. The default json object sorts its keys, so an entry's text starts with Groups, not Name.
std::string VersionList::Serialize() const {
  nlohmann::json doc;
  doc["InternalResourceVersion"] = internalResourceVersion;
  nlohmann::json items = nlohmann::json::array();
  for (const auto& r : resources)
    items.push_back({{"Name", r.name},
                     {"Length", r.length},
                     {"Hash", r.hash},
                     {"Version", r.version},
                     {"Groups", r.groups}});
  doc["Resources"] = std::move(items);
  return doc.dump(1);
}

// The length is compared first, so bytes of the wrong size fail without a CRC pass: 811 bytes
// against a Length of 812 never reach Crc32. error is written only on a mismatch and may be null.
bool MatchesEntry(const ResourceEntry& entry, std::string_view bytes, std::string* error) {
  if (int64_t(bytes.size()) != entry.length) {
    if (error)
      *error = "Resource '" + entry.name + "' length " + std::to_string(bytes.size()) +
               " is not the expected " + std::to_string(entry.length) + ".";
    return false;
  }
  uint32_t hash = Crc32(bytes);
  if (hash != entry.hash) {
    if (error)
      *error = "Resource '" + entry.name + "' hash " + std::to_string(hash) +
               " is not the expected " + std::to_string(entry.hash) + ".";
    return false;
  }
  return true;
}

}  // namespace fw
