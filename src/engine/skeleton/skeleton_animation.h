#pragma once
// A skeleton in the world: posed under its object's transform (skeleton units = world units)
// and drawn as one sprite quad per slot, in slot order, at its sorting layer and order.
#include "engine/core/component.h"
#include "engine/render/debug_view.h"
#include "engine/render/drawable.h"
#include "engine/skeleton/skeleton_player.h"

namespace eng {

class SkeletonAnimation : public Component,
                          public SkeletonPlayer,
                          public Drawable,
                          public Inspectable {
 public:
  std::string_view TypeName() const override { return "SkeletonAnimation"; }

  int sortingLayerId = 0;
  int order = 0;

  // World position of a bone, or of a slot's bone.
  Vec2 BoneWorldPosition(const Bone& bone) const;
  Vec2 SlotWorldPosition(const Slot& slot) const { return BoneWorldPosition(slot.bone()); }

  int sortingLayer() const override { return sortingLayerId; }
  int sortingOrder() const override { return order; }
  bool IsVisible() const override { return valid() && skeletonColor.a > 0; }
  void Draw(RenderContext& ctx) override;
  void Inspect(Inspector& out) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  std::string_view OwnerName() const override;
};

// Inspect fields shared by both skeleton components.
void InspectSkeleton(const SkeletonPlayer& player, Inspector& out);

}  // namespace eng
