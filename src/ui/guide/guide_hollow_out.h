#pragma once
// A darkened rectangle with a rectangular hole over a target widget (inner_trans), drawn as an
// eight-vertex frame: the left, top, right and bottom bands, nothing inside the hole. As a
// raycast filter it takes every touch except, while it has a hole and alwaysFilter is off, those
// inside the hole, which reach the widget beneath. Without a hole it is a plain filled rectangle
// that takes every touch. The hole's target belongs to another form, so it is a weak handle.
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"

namespace eng::ui {
class RectTransform;
}

namespace Ombrel {

class GuideHollowOut : public eng::ui::Graphic, public eng::ui::IRaycastFilter {
 public:
  std::string_view TypeName() const override { return "GuideHollowOut"; }

  // Sets the hole's target without recomputing the bounds (realtimeRefresh does that).
  void SetInnerRect(eng::ui::RectTransform* rtf) { inner_trans = rtf; }
  eng::ui::RectTransform* InnerTrans() const { return inner_trans.Get(); }
  // The hole's corners and the mask's own, in the mask's local space.
  void CalcBounds();
  bool IsFilter() const { return isFilter_; }

  bool IsRaycastLocationValid(eng::Vec2 screenPoint) const override;

  eng::Vec2 inner_rt{}, inner_lb{}, outer_rt{}, outer_lb{};
  bool realtimeRefresh = true;
  bool alwaysFilter = false;

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnPopulateMesh(eng::ui::VertexHelper& vh) override;

 private:
  eng::Ref<eng::ui::RectTransform> inner_trans;
  eng::ui::RectTransform* outer_trans = nullptr;
  mutable bool isFilter_ = true;
};

// The template type "GuideHollowOut": the Graphic fields, realtimeRefresh, alwaysFilter.
void RegisterGuideHollowOut();

}  // namespace Ombrel
