#pragma once
// A skeleton in the UI: a graphic under a rect transform, its skeleton origin at the rect's pivot,
// skeleton units drawn as `scale` canvas units each, in the canvas's order with the graphic's
// colour, tint and the canvas groups' alpha.
#include "engine/render/debug_view.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace eng {

class SkeletonGraphic final : public ui::Graphic, public SkeletonPlayer, public Inspectable {
 public:
  SkeletonGraphic() { raycastTarget = false; }
  std::string_view TypeName() const override { return "SkeletonGraphic"; }

  float scale = 100;  // canvas units per skeleton unit

  // Where a bone is, in world (canvas) space.
  Vec2 BoneWorldPosition(const Bone& bone) const;

  void DrawTo(RenderContext& ctx, const Affine& toScreen, float alpha) override;
  void Inspect(Inspector& out) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  std::string_view OwnerName() const override;
};

}  // namespace eng
