/*
 * Advances the registered players in one pass a frame, in the order they joined. The list holds
 * plain pointers it does not own, so a player must be removed before it is destroyed. Players may
 * join or leave during the pass.
 */
#include "engine/skeleton/skeleton_system.h"

#include <algorithm>

#include "engine/skeleton/skeleton_player.h"

namespace eng {

SkeletonSystem::SkeletonSystem(World& world) : world_(world) {
  world_.AddHook(this);
  world_.SetService<SkeletonSystem>(this);
}

SkeletonSystem::~SkeletonSystem() {
  world_.RemoveHook(this);
  // Clears the service only if it is still this system, so a later one stays registered.
  if (world_.Service<SkeletonSystem>() == this) world_.SetService<SkeletonSystem>(nullptr);
}

void SkeletonSystem::Add(SkeletonPlayer* player) {
  if (std::find(players_.begin(), players_.end(), player) == players_.end())
    players_.push_back(player);
}

void SkeletonSystem::Remove(SkeletonPlayer* player) {
  auto it = std::find(players_.begin(), players_.end(), player);
  if (it == players_.end()) return;
  // Erasing during the pass would shift later entries and skip one; the null is swept out when the
  // pass ends.
  if (running_)
    *it = nullptr;
  else
    players_.erase(it);
}

size_t SkeletonSystem::playerCount() const {
  return static_cast<size_t>(
      std::count_if(players_.begin(), players_.end(), [](auto* p) { return p != nullptr; }));
}

void SkeletonSystem::AfterLateUpdate(const Time& time) {
  // Access by index survives a push_back that reallocates the vector.
  running_ = true;
  // Players added by a callback this frame start advancing next frame.
  for (size_t i = 0, n = players_.size(); i < n; ++i)
    if (SkeletonPlayer* p = players_[i]) p->AdvanceSkeleton(time);
  running_ = false;
  std::erase(players_, nullptr);
}

}  // namespace eng
