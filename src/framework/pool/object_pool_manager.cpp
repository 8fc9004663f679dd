#include "framework/pool/object_pool_manager.h"

#include <algorithm>

namespace fw {

ObjectPoolBase* ObjectPoolManager::Find(std::type_index type, const std::string& name) const {
  for (auto& p : pools_)
    if (p->ObjectType() == type && p->Name() == name) return p.get();
  return nullptr;
}

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
  for (size_t i = 0; i < pools_.size(); ++i) pools_[i]->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolManager::Shutdown() {
  for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) (*it)->Shutdown();
  pools_.clear();
}

bool ObjectPoolManager::DestroyObjectPool(ObjectPoolBase* pool) {
  auto it = std::find_if(pools_.begin(), pools_.end(), [&](auto& p) { return p.get() == pool; });
  if (it == pools_.end()) return false;
  std::unique_ptr<ObjectPoolBase> owned = std::move(*it);
  pools_.erase(it);
  owned->Shutdown();
  return true;
}

void ObjectPoolManager::Release() {
  for (auto& p : pools_) p->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
  for (auto& p : pools_) p->ReleaseAllUnused();
}

}  // namespace fw
