#pragma once
// A UI graphic that covers its rectangle except for a hole over where a world object's 2D box
// collider shows on the screen (a room seen through a darkened screen). The hole is worked out
// in screen pixels from the screen's centre, so the graphic belongs on an unscaled canvas with
// its rect centred on the screen. It takes pointer hits over its whole rectangle, the hole
// included: a room mask stops touches from reaching the world below.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace Ombrel {

class HollowOutRoom : public eng::ui::Graphic {
 public:
  std::string_view TypeName() const override { return "HollowOutRoom"; }

  eng::Ref<eng::GameObject> inner_trans;  // carries the box collider that makes the hole
  eng::ui::RectTransform* outer_trans = nullptr;
  eng::Vec2 inner_lb{}, inner_rt{}, outer_lb{}, outer_rt{};
  bool realtimeRefresh = false;

  void SetInnerRect(eng::GameObject* target) { inner_trans = eng::Ref<eng::GameObject>(target); }
  void CalcBounds();

 protected:
  void Awake() override;
  void Update(float) override;
  void OnPopulateMesh(eng::ui::VertexHelper& vh) override;
};

}  // namespace Ombrel
