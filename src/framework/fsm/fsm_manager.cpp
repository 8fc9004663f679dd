/*
 * Looks up, updates and tears down the machines held in fsms_. While updating_ is above zero a
 * destroyed machine stays in the vector, so lookups and counts skip it, and the outermost Update
 * erases it after its loop.
 */
#include "framework/fsm/fsm_manager.h"

#include <algorithm>

namespace fw {

FsmBase* FsmManager::Find(std::type_index ownerType, const std::string& name) const {
  for (auto& f : fsms_)
    if (!f->IsDestroyed() && f->OwnerType() == ownerType && f->Name() == name) return f.get();
  return nullptr;
}

int FsmManager::Count() const {
  return static_cast<int>(
      std::count_if(fsms_.begin(), fsms_.end(), [](auto& f) { return !f->IsDestroyed(); }));
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  updating_++;
  // Machines created during the update start next frame.
  size_t n = fsms_.size();
  // Goes by index because a state may create a machine, and the push_back can reallocate the
  // vector.
  for (size_t i = 0; i < n; ++i)
    if (!fsms_[i]->IsDestroyed()) fsms_[i]->Update(elapseSeconds, realElapseSeconds);
  updating_--;
  if (updating_ == 0)
    fsms_.erase(
        std::remove_if(fsms_.begin(), fsms_.end(), [](auto& f) { return f->IsDestroyed(); }),
        fsms_.end());
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
  // A null pointer, which the by-name overload passes for an unknown name, matches no entry and
  // gives false.
  auto it = std::find_if(fsms_.begin(), fsms_.end(), [&](auto& f) { return f.get() == fsm; });
  if (it == fsms_.end() || (*it)->IsDestroyed()) return false;
  (*it)->Shutdown();
  if (updating_ == 0) fsms_.erase(it);
  return true;
}

void FsmManager::Shutdown() {
  for (auto it = fsms_.rbegin(); it != fsms_.rend(); ++it) (*it)->Shutdown();
  fsms_.clear();
}

}  // namespace fw
