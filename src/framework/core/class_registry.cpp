/*
 * Holds one process-wide table of class entries by full name, with a mutex taken for each
 * insertion and search.
 */
#include "framework/core/class_registry.h"

#include <map>
#include <mutex>

namespace fw {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, ClassRegistry::Entry, std::less<>> byName;
};

Registry& Instance() {
  static Registry registry;
  return registry;
}

}  // namespace

void ClassRegistry::Add(Entry entry) {
  Registry& r = Instance();
  std::lock_guard lock(r.mutex);
  // The key needs its own copy because the entry, name included, is moved into the map.
  std::string name = entry.name;
  r.byName.insert_or_assign(std::move(name), std::move(entry));
}

const ClassRegistry::Entry* ClassRegistry::Find(std::string_view fullName) {
  Registry& r = Instance();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(fullName);
  // The pointer outlives the lock: adding other names leaves it valid, but registering this name
  // again overwrites the entry it points to.
  return it == r.byName.end() ? nullptr : &it->second;
}

bool ClassRegistry::Has(std::string_view fullName) { return Find(fullName) != nullptr; }

std::optional<std::type_index> ClassRegistry::TypeOf(std::string_view fullName) {
  const Entry* e = Find(fullName);
  if (!e) return std::nullopt;
  return e->type;
}

std::string ClassRegistry::NameOf(std::type_index type) {
  Registry& r = Instance();
  std::lock_guard lock(r.mutex);
  // A linear search in name order, so a type registered as both "A" and "B" gives "A".
  for (auto& [name, entry] : r.byName)
    if (entry.type == type) return name;
  return {};
}

}  // namespace fw
