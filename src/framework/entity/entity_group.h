#pragma once
// A named group of entities: a scene object that holds the group's instances, the shown entities
// in show order and a pool of instances by asset name, so that a hidden entity's object is shown
// again without loading (auto-release interval, capacity, expire time and priority are the pool's).
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/pool/object_pool.h"
#include "framework/resource/asset.h"
#include "framework/resource/template_instance_object.h"

namespace fw {

class Entity;

// A pooled instance: the object made from an entity template, and the template it came from.
class EntityInstanceObject : public TemplateInstanceObject {
 public:
  static EntityInstanceObject* Create(const std::string& assetName, eng::GameObject* instance,
                                      AssetPtr asset) {
    return Make<EntityInstanceObject>(assetName, instance, std::move(asset),
                                      "Entity instance is invalid.");
  }
};

class EntityGroup {
 public:
  EntityGroup(std::string name, float instanceAutoReleaseInterval, int instanceCapacity,
              float instanceExpireTime, int instancePriority, eng::GameObject* helper);
  ~EntityGroup();

  const std::string& Name() const { return name_; }
  int EntityCount() const { return int(entities_.size()); }
  float InstanceAutoReleaseInterval() const { return pool_.AutoReleaseInterval(); }
  void SetInstanceAutoReleaseInterval(float seconds) { pool_.SetAutoReleaseInterval(seconds); }
  int InstanceCapacity() const { return pool_.Capacity(); }
  void SetInstanceCapacity(int capacity) { pool_.SetCapacity(capacity); }
  float InstanceExpireTime() const { return pool_.ExpireTime(); }
  void SetInstanceExpireTime(float seconds) { pool_.SetExpireTime(seconds); }
  int InstancePriority() const { return pool_.Priority(); }
  void SetInstancePriority(int priority) { pool_.SetPriority(priority); }
  // The group's scene object, parent of its instances.
  eng::GameObject* Helper() const { return helper_.Get(); }

  bool HasEntity(int entityId) const;
  bool HasEntity(const std::string& assetName) const;
  Entity* GetEntity(int entityId) const;
  Entity* GetEntity(const std::string& assetName) const;
  std::vector<Entity*> GetEntities(const std::string& assetName) const;
  std::vector<Entity*> GetAllEntities() const;

  void SetEntityInstanceLocked(eng::GameObject* instance, bool locked);
  void SetEntityInstancePriority(eng::GameObject* instance, int priority);

  ObjectPool<EntityInstanceObject>& InstancePool() { return pool_; }

 private:
  friend class EntityManager;
  void Add(Entity* entity);
  bool Remove(Entity* entity);
  void Update(float elapseSeconds, float realElapseSeconds);

  std::string name_;
  eng::Ref<eng::GameObject> helper_;
  ObjectPool<EntityInstanceObject> pool_;
  std::list<Entity*> entities_;
  std::list<Entity*>::iterator cachedNext_;
  bool updating_ = false;
};

}  // namespace fw
