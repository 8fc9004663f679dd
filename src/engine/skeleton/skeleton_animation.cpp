/*
 * Ties a skeleton player to the world: enabling adds it to the world's SkeletonSystem, disabling
 * removes it, and drawing hands the object's local-to-world matrix to DrawSlots. Bone positions go
 * through the same transform.
 */
#include "engine/skeleton/skeleton_animation.h"

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/skeleton/skeleton_system.h"

namespace eng {

Vec2 SkeletonAnimation::BoneWorldPosition(const Bone& bone) const {
  return transform().TransformPoint(bone.SkeletonPosition());
}

void SkeletonAnimation::Draw(RenderContext& ctx) { DrawSlots(ctx, transform().LocalToWorld(), 1); }

void SkeletonAnimation::Inspect(Inspector& out) const { InspectSkeleton(*this, out); }

void InspectSkeleton(const SkeletonPlayer& player, Inspector& out) {
  if (!player.skeletonData()) return;
  out.Text("skeleton", player.skeletonData()->name());
  // Only track 0 is shown; the line is left out while there is no state or nothing plays on it.
  if (auto* state = player.animationState())
    if (auto* e = state->GetCurrent(0)) out.Text("animation", e->animationName());
}

void SkeletonAnimation::OnEnable() {
  if (auto* system = world().Service<SkeletonSystem>())
    system->Add(this);
  else
    DebugLog::Warning("SkeletonAnimation on '" + gameObject().Path() +
                      "': the world has no SkeletonSystem; it stands still");
}

void SkeletonAnimation::OnDisable() {
  // Quiet without a system, as OnEnable has already warned.
  if (auto* system = world().Service<SkeletonSystem>()) system->Remove(this);
}

std::string_view SkeletonAnimation::OwnerName() const { return gameObject().name(); }

}  // namespace eng
