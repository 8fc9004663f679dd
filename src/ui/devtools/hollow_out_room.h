#pragma once
// A UI graphic that covers its rectangle except for a hole over where a world object's 2D box
// collider shows on the screen (a room seen through a darkened screen). The hole is worked out
// in screen pixels from the screen's centre, so the graphic belongs on an unscaled canvas with
// its rect centred on the screen. It takes pointer hits over its whole rectangle, the hole
// included: a room mask stops touches from reaching the world below.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/hole_frame_graphic.h"

namespace Ombrel {

class HollowOutRoom : public eng::ui::HoleFrameGraphic {
 public:
  std::string_view TypeName() const override { return "HollowOutRoom"; }

  eng::Ref<eng::GameObject> inner_trans;  // carries the box collider that makes the hole

  void SetInnerRect(eng::GameObject* target) { inner_trans = eng::Ref<eng::GameObject>(target); }
  void CalcBounds() override;
  bool HasHole() const override { return bool(inner_trans); }
};

}  // namespace Ombrel
