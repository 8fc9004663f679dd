#include "framework/pool/object_pool.h"

#include <algorithm>

#include "framework/core/framework_exception.h"
#include "framework/core/guard.h"

namespace fw {

ObjectPoolBase::ObjectPoolBase(std::string name, std::type_index objectType, bool allowMultiSpawn,
                               ObjectPoolSettings settings)
    : name_(std::move(name)),
      objectType_(objectType),
      allowMultiSpawn_(allowMultiSpawn),
      settings_(settings) {}

ObjectPoolBase::~ObjectPoolBase() { Shutdown(); }

ObjectPoolBase::Slot* ObjectPoolBase::FindSlot(void* target) {
  for (auto& s : objects_)
    if (s.object->Target() == target) return &s;
  return nullptr;
}

const ObjectPoolBase::Slot* ObjectPoolBase::FindFree(const std::string& name) const {
  for (auto& s : objects_)
    if (s.object->Name() == name && (allowMultiSpawn_ || s.spawnCount == 0)) return &s;
  return nullptr;
}

bool ObjectPoolBase::Releasable(const Slot& s) const {
  return s.spawnCount == 0 && !s.object->Locked() && s.object->CustomCanReleaseFlag();
}

int ObjectPoolBase::CanReleaseCount() const {
  return static_cast<int>(std::count_if(objects_.begin(), objects_.end(),
                                        [&](const Slot& s) { return Releasable(s); }));
}

void ObjectPoolBase::SetCapacity(int capacity) {
  if (capacity < 0) throw FrameworkException("Capacity is invalid.");
  settings_.capacity = capacity;
  Release();
}

void ObjectPoolBase::SetExpireTime(float seconds) {
  if (seconds < 0) throw FrameworkException("ExpireTime is invalid.");
  settings_.expireTime = seconds;
  Release();
}

void ObjectPoolBase::Register(ObjectBase* obj, bool spawned) {
  if (!obj) throw FrameworkException("Object is invalid.");
  if (FindSlot(obj->Target()))
    throw FrameworkException("Target '{0}' is already registered in pool '{1}'.", obj->Name(),
                             name_);
  obj->lastUseTime_ = now_;
  objects_.push_back(Slot{obj, spawned ? 1 : 0});
  if (spawned) Guard("Object OnSpawn", [&] { obj->OnSpawn(); });
  if (Count() > settings_.capacity) Release();
}

bool ObjectPoolBase::CanSpawn(const std::string& name) const { return FindFree(name) != nullptr; }

ObjectBase* ObjectPoolBase::SpawnObject(const std::string& name) {
  auto* s = const_cast<Slot*>(FindFree(name));
  if (!s) return nullptr;
  s->spawnCount++;
  s->object->lastUseTime_ = now_;
  ObjectBase* obj = s->object;
  Guard("Object OnSpawn", [&] { obj->OnSpawn(); });
  return obj;
}

void ObjectPoolBase::Unspawn(ObjectBase* obj) {
  if (!obj) throw FrameworkException("Object is invalid.");
  Unspawn(obj->Target());
}

void ObjectPoolBase::Unspawn(void* target) {
  Slot* s = FindSlot(target);
  if (!s) throw FrameworkException("Can not find target in object pool '{0}'.", name_);
  if (s->spawnCount <= 0)
    throw FrameworkException("Target '{0}' is not spawned.", s->object->Name());
  s->spawnCount--;
  s->object->lastUseTime_ = now_;
  ObjectBase* obj = s->object;
  Guard("Object OnUnspawn", [&] { obj->OnUnspawn(); });
  if (Count() > settings_.capacity && s->spawnCount == 0) Release();
}

void ObjectPoolBase::SetLocked(void* target, bool locked) {
  Slot* s = FindSlot(target);
  if (!s) throw FrameworkException("Can not find target in object pool '{0}'.", name_);
  s->object->SetLocked(locked);
}

void ObjectPoolBase::SetPriority(void* target, int priority) {
  Slot* s = FindSlot(target);
  if (!s) throw FrameworkException("Can not find target in object pool '{0}'.", name_);
  s->object->SetPriority(priority);
}

void ObjectPoolBase::ReleaseSlot(void* target, bool isShutdown) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const Slot& s) { return s.object->Target() == target; });
  if (it == objects_.end()) return;
  ObjectBase* obj = it->object;
  objects_.erase(it);
  Guard("Object Release", [&] { obj->Release(isShutdown); });
  ReferencePool::Release(obj);
}

bool ObjectPoolBase::ReleaseObject(void* target) {
  Slot* s = FindSlot(target);
  if (!s || !Releasable(*s)) return false;
  ReleaseSlot(target, false);
  return true;
}

void ObjectPoolBase::Release() { Release(Count() - settings_.capacity); }

void ObjectPoolBase::Release(int toReleaseCount) {
  autoReleaseTime_ = 0;
  std::vector<ObjectBase*> candidates;
  for (auto& s : objects_)
    if (Releasable(s)) candidates.push_back(s.object);
  std::vector<void*> chosen;
  // Expired objects go whatever the count.
  double expireBefore = settings_.expireTime >= std::numeric_limits<float>::max()
                            ? -1.0
                            : now_ - settings_.expireTime;
  for (auto it = candidates.begin(); it != candidates.end();) {
    if ((*it)->LastUseTime() <= expireBefore) {
      chosen.push_back((*it)->Target());
      it = candidates.erase(it);
      toReleaseCount--;
    } else {
      ++it;
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const ObjectBase* a, const ObjectBase* b) {
                     if (a->Priority() != b->Priority()) return a->Priority() < b->Priority();
                     return a->LastUseTime() < b->LastUseTime();
                   });
  for (size_t i = 0; i < candidates.size() && toReleaseCount > 0; ++i, --toReleaseCount)
    chosen.push_back(candidates[i]->Target());
  for (void* t : chosen) ReleaseSlot(t, false);
}

void ObjectPoolBase::ReleaseAllUnused() {
  autoReleaseTime_ = 0;
  std::vector<void*> chosen;
  for (auto& s : objects_)
    if (Releasable(s)) chosen.push_back(s.object->Target());
  for (void* t : chosen) ReleaseSlot(t, false);
}

void ObjectPoolBase::Update(float elapseSeconds, float realElapseSeconds) {
  now_ += realElapseSeconds;
  autoReleaseTime_ += realElapseSeconds;
  if (autoReleaseTime_ < settings_.autoReleaseInterval) return;
  Release();
}

void ObjectPoolBase::Shutdown() {
  while (!objects_.empty()) ReleaseSlot(objects_.back().object->Target(), true);
}

}  // namespace fw
