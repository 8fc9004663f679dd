/*
 * Draws a skeleton as a UI graphic and ties its animation to being enabled. While enabled it sits
 * in the world's SkeletonSystem, which advances and poses it once a frame. DrawTo only reads the
 * pose left by the last advance.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_system.h"

namespace eng {

Vec2 SkeletonGraphic::BoneWorldPosition(const Bone& bone) const {
  // Scales before the transform, as DrawTo does, so the point meets the drawn bone: at scale 100,
  // skeleton position (0.5, 2) goes in as (50, 200).
  return transform().TransformPoint(bone.SkeletonPosition() * scale);
}

void SkeletonGraphic::DrawTo(RenderContext& ctx, const Affine& toScreen, float alpha) {
  if (!valid()) return;
  // The graphic's own colour and tint join the skeleton's; the player's material wins when set.
  Color keep = skeletonColor;
  // DrawSlots reads the colour and material from the members, so they are swapped for the call and
  // put back after; otherwise the tint would multiply in again at each draw.
  skeletonColor = skeletonColor * color() * tint();
  MaterialPtr keepMaterial = skeletonMaterial;
  if (!skeletonMaterial) skeletonMaterial = material();
  DrawSlots(ctx, toScreen * Affine::Trs({}, 0, {scale, scale}), alpha);
  skeletonColor = keep;
  skeletonMaterial = keepMaterial;
}

void SkeletonGraphic::Inspect(Inspector& out) const { InspectSkeleton(*this, out); }

void SkeletonGraphic::OnEnable() {
  Graphic::OnEnable();
  if (auto* system = world().Service<SkeletonSystem>())
    system->Add(this);
  else
    DebugLog::Warning("SkeletonGraphic on '" + gameObject().Path() +
                      "': the world has no SkeletonSystem; it stands still");
}

void SkeletonGraphic::OnDisable() {
  Graphic::OnDisable();
  if (auto* system = world().Service<SkeletonSystem>()) system->Remove(this);
}

std::string_view SkeletonGraphic::OwnerName() const { return gameObject().name(); }

}  // namespace eng
