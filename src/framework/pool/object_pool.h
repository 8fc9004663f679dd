#pragma once
// Object pools: free objects are spawned again by name, the rest are released when the pool holds
// more than its capacity or an object has been free for longer than the expire time (checked every
// auto-release interval of real time). Locked objects, objects in use and objects whose
// CustomCanReleaseFlag is false are never released; lower priority and older use go first.
// A single-spawn pool gives each object to one user at a time; a multi-spawn pool shares it.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/pool/object_base.h"

namespace fw {

struct ObjectPoolSettings {
  float autoReleaseInterval = std::numeric_limits<float>::max();
  int capacity = std::numeric_limits<int>::max();
  float expireTime = std::numeric_limits<float>::max();
  int priority = 0;
};

class ObjectPoolBase {
 public:
  ObjectPoolBase(std::string name, std::type_index objectType, bool allowMultiSpawn,
                 ObjectPoolSettings settings);
  ObjectPoolBase(const ObjectPoolBase&) = delete;
  ObjectPoolBase& operator=(const ObjectPoolBase&) = delete;
  virtual ~ObjectPoolBase();

  const std::string& Name() const { return name_; }
  std::type_index ObjectType() const { return objectType_; }
  bool AllowMultiSpawn() const { return allowMultiSpawn_; }
  int Count() const { return static_cast<int>(objects_.size()); }
  int CanReleaseCount() const;
  float AutoReleaseInterval() const { return settings_.autoReleaseInterval; }
  void SetAutoReleaseInterval(float seconds) { settings_.autoReleaseInterval = seconds; }
  int Capacity() const { return settings_.capacity; }
  void SetCapacity(int capacity);  // releases at once what is over the new capacity
  float ExpireTime() const { return settings_.expireTime; }
  void SetExpireTime(float seconds);
  int Priority() const { return settings_.priority; }
  void SetPriority(int priority) { settings_.priority = priority; }

  // Takes ownership of obj (from the reference pool); spawned: it is in use from now on.
  void Register(ObjectBase* obj, bool spawned);
  bool CanSpawn(const std::string& name = "") const;
  ObjectBase* SpawnObject(const std::string& name = "");
  void Unspawn(ObjectBase* obj);
  void Unspawn(void* target);
  void SetLocked(void* target, bool locked);
  void SetPriority(void* target, int priority);
  // Releases one free object by its target; false when it is in use, locked or unknown.
  bool ReleaseObject(void* target);
  // Releases what is over capacity plus every expired free object.
  void Release();
  void Release(int toReleaseCount);
  void ReleaseAllUnused();

  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown();
  double Now() const { return now_; }

 private:
  struct Slot {
    ObjectBase* object;
    int spawnCount = 0;
  };
  Slot* FindSlot(void* target);
  const Slot* FindFree(const std::string& name) const;
  bool Releasable(const Slot& s) const;
  void ReleaseSlot(void* target, bool isShutdown);

  std::string name_;
  std::type_index objectType_;
  bool allowMultiSpawn_;
  ObjectPoolSettings settings_;
  std::vector<Slot> objects_;  // registration order, so spawns are repeatable
  double now_ = 0;
  double autoReleaseTime_ = 0;
};

template <class T>
class ObjectPool : public ObjectPoolBase {
 public:
  ObjectPool(std::string name, bool allowMultiSpawn, ObjectPoolSettings settings)
      : ObjectPoolBase(std::move(name), std::type_index(typeid(T)), allowMultiSpawn, settings) {}
  void Register(T* obj, bool spawned) { ObjectPoolBase::Register(obj, spawned); }
  T* Spawn(const std::string& name = "") { return static_cast<T*>(SpawnObject(name)); }
  using ObjectPoolBase::Unspawn;
};

}  // namespace fw
