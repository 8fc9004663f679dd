#pragma once
// The tutorial mask: a rectangle that darkens everything but a hole over one widget (inner_trans),
// drawn as an eight-vertex frame. As a raycast filter it takes every touch, except (while it has
// a hole and alwaysFilter is off) the touches inside the hole, which reach the widget below.
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

class GuideHollowOut : public eng::ui::Graphic, public eng::ui::IRaycastFilter {
 public:
  std::string_view TypeName() const override { return "GuideHollowOut"; }

  eng::Ref<eng::ui::RectTransform> inner_trans;  // the hole's target; may be missing
  eng::ui::RectTransform* outer_trans = nullptr;
  eng::Vec2 inner_rt{}, inner_lb{}, outer_rt{}, outer_lb{};
  bool realtimeRefresh = true;  // recompute the hole every frame
  bool alwaysFilter = false;    // block touches in the hole too

  bool IsFilter() const { return isFilter_; }
  void SetInnerRect(eng::ui::RectTransform* rtf) { inner_trans = eng::Ref<eng::ui::RectTransform>(rtf); }
  void CalcBounds();

  // True: the mask takes the touch.
  bool IsRaycastLocationValid(eng::Vec2 screenPoint) const override;

 protected:
  void Awake() override;
  void Update(float) override;
  void OnPopulateMesh(eng::ui::VertexHelper& vh) override;

 private:
  mutable bool isFilter_ = false;
};

}  // namespace Ombrel
