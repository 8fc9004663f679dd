#pragma once
// The tutorial mask: a rectangle that darkens everything but a hole over one widget (inner_trans).
// As a raycast filter it takes every touch, except (while it has a hole and alwaysFilter is off)
// the touches inside the hole, which reach the widget below.
#include "engine/core/ref.h"
#include "engine/ui/hole_frame_graphic.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

class GuideHollowOut : public eng::ui::HoleFrameGraphic, public eng::ui::IRaycastFilter {
 public:
  GuideHollowOut() { realtimeRefresh = true; }
  std::string_view TypeName() const override { return "GuideHollowOut"; }

  eng::Ref<eng::ui::RectTransform> inner_trans;  // the hole's target; may be missing
  bool alwaysFilter = false;                     // block touches in the hole too

  bool IsFilter() const { return isFilter_; }
  void SetInnerRect(eng::ui::RectTransform* rtf) {
    inner_trans = eng::Ref<eng::ui::RectTransform>(rtf);
  }
  eng::ui::RectTransform* InnerTrans() const { return inner_trans.Get(); }
  void CalcBounds() override;
  bool HasHole() const override { return bool(inner_trans); }

  // True: the mask takes the touch.
  bool IsRaycastLocationValid(eng::Vec2 screenPoint) const override;

 private:
  mutable bool isFilter_ = false;
};

}  // namespace Ombrel
