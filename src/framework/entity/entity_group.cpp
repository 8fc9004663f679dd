/*
 * Tracks the shown entities of a group in the order they were added and owns the pool of their
 * reusable instances. The lookups walk that list from the front. Update advances the pool first
 * and then each entity, sharing cachedNext_ with Remove so that entities may be hidden while the
 * pass is running.
 */
#include "framework/entity/entity_group.h"

#include <algorithm>

#include "engine/core/world.h"
#include "framework/core/framework_exception.h"
#include "framework/core/framework_module.h"
#include "framework/entity/entity.h"
#include "framework/resource/resource_manager.h"

namespace fw {

EntityGroup::EntityGroup(std::string name, float instanceAutoReleaseInterval, int instanceCapacity,
                         float instanceExpireTime, int instancePriority, eng::GameObject* helper)
    : name_(std::move(name)),
      helper_(helper),
      pool_(Log::Format("Entity Instance Pool ({0})", name_), false,
            ObjectPoolSettings{instanceAutoReleaseInterval, instanceCapacity, instanceExpireTime,
                               instancePriority}) {
  cachedNext_ = entities_.end();
}

EntityGroup::~EntityGroup() { pool_.Shutdown(); }

bool EntityGroup::HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
bool EntityGroup::HasEntity(const std::string& assetName) const {
  return GetEntity(assetName) != nullptr;
}

// A linear search; a miss gives nullptr, which HasEntity relies on.
Entity* EntityGroup::GetEntity(int entityId) const {
  for (Entity* e : entities_)
    if (e->Id() == entityId) return e;
  return nullptr;
}

// Several entities may share an asset, and this returns the one added first; GetEntities returns
// them all.
Entity* EntityGroup::GetEntity(const std::string& assetName) const {
  for (Entity* e : entities_)
    if (e->EntityAssetName() == assetName) return e;
  return nullptr;
}

std::vector<Entity*> EntityGroup::GetEntities(const std::string& assetName) const {
  std::vector<Entity*> out;
  for (Entity* e : entities_)
    if (e->EntityAssetName() == assetName) out.push_back(e);
  return out;
}

std::vector<Entity*> EntityGroup::GetAllEntities() const {
  return {entities_.begin(), entities_.end()};
}

void EntityGroup::SetEntityInstanceLocked(eng::GameObject* instance, bool locked) {
  if (!instance) throw FrameworkException("Entity instance is invalid.");
  pool_.SetLocked(instance, locked);
}

void EntityGroup::SetEntityInstancePriority(eng::GameObject* instance, int priority) {
  if (!instance) throw FrameworkException("Entity instance is invalid.");
  pool_.SetPriority(instance, priority);
}

void EntityGroup::Add(Entity* entity) { entities_.push_back(entity); }

// With A, B, C in the list and A updating, cachedNext_ points to B. If A hides B, it moves on to C
// before B's node is erased; otherwise the loop would continue from a dead iterator.
bool EntityGroup::Remove(Entity* entity) {
  auto it = std::find(entities_.begin(), entities_.end(), entity);
  if (it == entities_.end()) return false;
  if (updating_ && cachedNext_ == it)
    ++cachedNext_;  // an entity hid the next one during its update
  entities_.erase(it);
  return true;
}

void EntityGroup::Update(float elapseSeconds, float realElapseSeconds) {
  pool_.Update(elapseSeconds, realElapseSeconds);
  updating_ = true;
  for (auto it = entities_.begin(); it != entities_.end(); it = cachedNext_) {
    // Saved before the call, because the entity may remove itself in OnUpdate. One added meanwhile
    // joins this pass, unless the last entity was already running and the saved position is end().
    cachedNext_ = std::next(it);
    (*it)->OnUpdate(elapseSeconds, realElapseSeconds);
  }
  cachedNext_ = entities_.end();
  updating_ = false;
}

}  // namespace fw
