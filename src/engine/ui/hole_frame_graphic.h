#pragma once
// A graphic that covers its rectangle except for a rectangular hole, as eight vertices: 0 outer
// lower-left, 1 outer upper-left, 2 outer upper-right, 3 outer lower-right, 4 to 7 the hole's
// corners in the same order; and eight triangles, the left, top, right and bottom bands between
// them. Without a hole it is a plain filled rectangle. Subclasses say where the hole is
// (CalcBounds, HasHole); the corners are in the graphic's local space. With realtimeRefresh the
// hole is worked out again every frame, otherwise when the object is made and when asked.
#include "engine/ui/graphic.h"

namespace eng::ui {

class HoleFrameGraphic : public Graphic {
 public:
  RectTransform* outer_trans = nullptr;  // the graphic's own rect, taken when it is made
  Vec2 inner_lb{}, inner_rt{}, outer_lb{}, outer_rt{};
  bool realtimeRefresh = false;

  // Works the corners out again; nothing without a hole.
  virtual void CalcBounds() = 0;
  virtual bool HasHole() const = 0;

 protected:
  void Awake() override;
  void Update(float) override;
  void OnPopulateMesh(VertexHelper& vh) override;
  // The outer corners from the graphic's own rect.
  void TakeOuterRect();
};

}  // namespace eng::ui
