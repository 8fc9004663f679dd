#pragma once
// Advances every enabled skeleton component once a frame, after the components' LateUpdate.
// The app (and each test or tool that animates skeletons) makes one per world; it joins the
// world's frame hooks and is found as the world's service SkeletonSystem.
#include <vector>

#include "engine/core/world.h"

namespace eng {

class SkeletonPlayer;

class SkeletonSystem final : public FrameHook {
 public:
  explicit SkeletonSystem(World& world);
  ~SkeletonSystem() override;
  SkeletonSystem(const SkeletonSystem&) = delete;
  SkeletonSystem& operator=(const SkeletonSystem&) = delete;

  void AfterLateUpdate(const Time& time) override;

  void Add(SkeletonPlayer* player);
  void Remove(SkeletonPlayer* player);
  size_t playerCount() const;

 private:
  World& world_;
  std::vector<SkeletonPlayer*> players_;  // null where one left during a frame
  bool running_ = false;
};

}  // namespace eng
