/*
 * Recycles IReference objects by their dynamic class: acquiring takes the most recently released
 * spare or makes a new object, and releasing resets the object and files it as spare. One
 * process-wide table behind one mutex holds, for each class, the spares and the set of known
 * objects. The in-use count is the difference of the two, so a spare must also be in the set.
 */
#include "framework/pool/reference_pool.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "framework/core/guard.h"
#include "framework/core/type_name.h"
#include "framework/log/log.h"

namespace fw {
namespace {

struct Collection {
  std::vector<IReference*> unused;
  std::unordered_set<IReference*> all;  // every object of the class the pool knows
};

struct Pools {
  std::recursive_mutex mutex;  // Clear may acquire or release other objects
  std::unordered_map<std::type_index, Collection> byType;
};

// Never destroyed: objects stay reachable (and valid) until the process ends, whatever the order
// in which other statics go away.
Pools& Instance() {
  static Pools* pools = new Pools();
  return *pools;
}

}  // namespace

IReference* ReferencePool::AcquireRaw(std::type_index type, IReference* (*make)()) {
  Pools& p = Instance();
  std::lock_guard lock(p.mutex);
  Collection& c = p.byType[type];
  IReference* r;
  if (!c.unused.empty()) {
    r = c.unused.back();
    c.unused.pop_back();
  } else {
    // The constructor runs with the lock held. If it acquires objects of other classes, c stays
    // valid, because unordered_map keeps references to its elements when it grows.
    r = make();
    c.all.insert(r);
  }
  r->inPool_ = false;
  return r;
}

void ReferencePool::Release(IReference* reference) {
  if (!reference) return;
  Pools& p = Instance();
  std::lock_guard lock(p.mutex);
  if (reference->inPool_) {
    Log::Error("The reference '{0}' has been released.", TypeName(typeid(*reference)));
    return;
  }
  Guard("Reference Clear", [&] { reference->Clear(); });
  reference->inPool_ = true;
  // The dynamic class gives the same key as Acquire<T>, since make builds exactly a T, so the
  // object returns to the list it came from.
  Collection& c = p.byType[std::type_index(typeid(*reference))];
  c.all.insert(reference);  // adopts an object made outside the pool
  c.unused.push_back(reference);
}

void ReferencePool::RemoveAll(std::type_index type) {
  Pools& p = Instance();
  std::lock_guard lock(p.mutex);
  auto it = p.byType.find(type);
  if (it == p.byType.end()) return;
  // The spares are moved out first, so a destructor that releases another object of this class
  // adds to the emptied list, not to the one being walked.
  std::vector<IReference*> spare;
  spare.swap(it->second.unused);
  for (IReference* r : spare) {
    it->second.all.erase(r);
    delete r;
  }
}

void ReferencePool::ClearAll() {
  Pools& p = Instance();
  std::lock_guard lock(p.mutex);
  // The keys are copied because RemoveAll runs destructors, which may add classes to byType.
  // RemoveAll locks again on this thread, which needs the recursive mutex.
  std::vector<std::type_index> types;
  for (auto& [type, c] : p.byType) types.push_back(type);
  for (auto& t : types) RemoveAll(t);
}

size_t ReferencePool::UnusedCount(std::type_index type) {
  Pools& p = Instance();
  std::lock_guard lock(p.mutex);
  auto it = p.byType.find(type);
  return it == p.byType.end() ? 0 : it->second.unused.size();
}

size_t ReferencePool::UsingCount(std::type_index type) {
  Pools& p = Instance();
  std::lock_guard lock(p.mutex);
  auto it = p.byType.find(type);
  // With 5 known objects and 2 spare ones the result is 3.
  return it == p.byType.end() ? 0 : it->second.all.size() - it->second.unused.size();
}

}  // namespace fw
