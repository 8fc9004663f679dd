#include "base/util/behaviours/scene_skeleton_anim_mananger.h"

#include "engine/random/random_streams.h"

void SceneSkeletonAnimMananger::Start() {
  eng::RandomStream& random = eng::RandomStreams::Get(kStreamName);
  for (const eng::Ref<eng::SkeletonAnimation>& ref : skeletonAnimations) {
    eng::SkeletonAnimation* skeleton = ref.Get();
    // A skeleton that is gone or has no data or no animation has nothing to start.
    if (skeleton == nullptr || skeleton->animationState() == nullptr) continue;
    const auto& animations = skeleton->skeletonData()->animations();
    if (animations.empty()) continue;
    skeleton->animationState()->AddAnimation(0, animations.front().name, true,
                                             random.Range(0.0f, 1.0f));
  }
}
