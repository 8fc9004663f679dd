#pragma once
// One pooled object of an object pool: a name (the asset name of an entity instance, say), the
// target it wraps (the instance), lock, priority and last use time. Subclasses free the target in
// Release and are themselves taken from the reference pool.
#include <string>

#include "framework/pool/reference_pool.h"

namespace fw {

class ObjectBase : public IReference {
 public:
  void Initialize(std::string name, void* target, bool locked = false, int priority = 0);

  const std::string& Name() const { return name_; }
  void* Target() const { return target_; }
  bool Locked() const { return locked_; }
  void SetLocked(bool locked) { locked_ = locked; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  double LastUseTime() const { return lastUseTime_; }

  // False keeps the object even when it is free and the pool wants to release it.
  virtual bool CustomCanReleaseFlag() const { return true; }
  virtual void OnSpawn() {}
  virtual void OnUnspawn() {}
  // Frees the target; isShutdown when the pool or the program goes away.
  virtual void Release(bool isShutdown) = 0;

  void Clear() override;

 private:
  friend class ObjectPoolBase;
  std::string name_;
  void* target_ = nullptr;
  bool locked_ = false;
  int priority_ = 0;
  double lastUseTime_ = 0;
};

}  // namespace fw
