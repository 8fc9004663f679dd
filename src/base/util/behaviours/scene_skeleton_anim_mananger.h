#pragma once
// Starts the idle loop of a set of scene skeletons, each after its own random delay so they do
// not move in step.
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/skeleton/skeleton_animation.h"

class SceneSkeletonAnimMananger : public eng::Component {
 public:
  // The engine stream that the delays come from.
  static constexpr const char* kStreamName = "scene_skeleton_delay";

  std::string_view TypeName() const override { return "SceneSkeletonAnimMananger"; }

  std::vector<eng::Ref<eng::SkeletonAnimation>> skeletonAnimations;

 protected:
  // Queues each skeleton's first animation on track 0, looping, after 0 to 1 s.
  void Start() override;
};
