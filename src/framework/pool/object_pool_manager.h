#pragma once
// The object pools of the run, by object class and name; a framework module (updated every
// frame so pools auto-release) and its component on the launcher scene.
#include <memory>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_exception.h"
#include "framework/core/framework_module.h"
#include "framework/pool/object_pool.h"

namespace fw {

class ObjectPoolManager : public FrameworkModule {
 public:
  int Priority() const override { return ModulePriority::ObjectPool; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // A second pool of the same class and name raises FrameworkException.
  template <class T>
  ObjectPool<T>* CreateSingleSpawnObjectPool(const std::string& name,
                                             ObjectPoolSettings settings = {}) {
    return Create<T>(name, false, settings);
  }
  template <class T>
  ObjectPool<T>* CreateMultiSpawnObjectPool(const std::string& name,
                                            ObjectPoolSettings settings = {}) {
    return Create<T>(name, true, settings);
  }
  template <class T>
  ObjectPool<T>* GetObjectPool(const std::string& name) const {
    return static_cast<ObjectPool<T>*>(Find(std::type_index(typeid(T)), name));
  }
  template <class T>
  bool HasObjectPool(const std::string& name) const {
    return Find(std::type_index(typeid(T)), name) != nullptr;
  }
  // Releases every object of the pool (with isShutdown) and forgets it.
  bool DestroyObjectPool(ObjectPoolBase* pool);
  template <class T>
  bool DestroyObjectPool(const std::string& name) {
    return DestroyObjectPool(GetObjectPool<T>(name));
  }

  int Count() const { return static_cast<int>(pools_.size()); }
  void Release();           // every pool releases what it can (capacity and expiry)
  void ReleaseAllUnused();  // every pool releases all its free objects

 private:
  template <class T>
  ObjectPool<T>* Create(const std::string& name, bool multi, ObjectPoolSettings settings) {
    if (Find(std::type_index(typeid(T)), name))
      throw FrameworkException("Already exist object pool '{0}'.", name);
    auto pool = std::make_unique<ObjectPool<T>>(name, multi, settings);
    ObjectPool<T>* raw = pool.get();
    pools_.push_back(std::move(pool));
    return raw;
  }
  ObjectPoolBase* Find(std::type_index type, const std::string& name) const;
  std::vector<std::unique_ptr<ObjectPoolBase>> pools_;
};

class ObjectPoolComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "ObjectPoolComponent"; }
  ObjectPoolManager& Manager() const { return ModuleRegistry::Get<ObjectPoolManager>(); }
  template <class T>
  ObjectPool<T>* CreateSingleSpawnObjectPool(const std::string& name,
                                             ObjectPoolSettings settings = {}) {
    return Manager().CreateSingleSpawnObjectPool<T>(name, settings);
  }
  template <class T>
  ObjectPool<T>* CreateMultiSpawnObjectPool(const std::string& name,
                                            ObjectPoolSettings settings = {}) {
    return Manager().CreateMultiSpawnObjectPool<T>(name, settings);
  }
  template <class T>
  ObjectPool<T>* GetObjectPool(const std::string& name) const {
    return Manager().GetObjectPool<T>(name);
  }
  template <class T>
  bool HasObjectPool(const std::string& name) const {
    return Manager().HasObjectPool<T>(name);
  }
  bool DestroyObjectPool(ObjectPoolBase* pool) { return Manager().DestroyObjectPool(pool); }
  void Release() { Manager().Release(); }
  void ReleaseAllUnused() { Manager().ReleaseAllUnused(); }
};

}  // namespace fw
