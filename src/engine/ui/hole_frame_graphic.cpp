/*
 * Fills the rect around a hole whose corners the subclass computes in CalcBounds, or the whole
 * rect when HasHole is false.
 */
#include "engine/ui/hole_frame_graphic.h"

#include "engine/ui/rect_transform.h"

namespace eng::ui {

void HoleFrameGraphic::Awake() {
  Graphic::Awake();
  // Set before CalcBounds, which may call TakeOuterRect.
  outer_trans = &rectTransform();
  CalcBounds();
}

void HoleFrameGraphic::Update(float) {
  if (!realtimeRefresh) return;
  CalcBounds();
  // Mesh notices a changed rect but not changed corners, so the rebuild has to be requested.
  SetVerticesDirty();
}

void HoleFrameGraphic::TakeOuterRect() {
  Rect r = outer_trans ? outer_trans->rect() : rectTransform().rect();
  outer_lb = r.Min();
  outer_rt = r.Max();
}

void HoleFrameGraphic::OnPopulateMesh(VertexHelper& vh) {
  if (!HasHole()) {
    Graphic::OnPopulateMesh(vh);
    return;
  }
  // The triangle table uses absolute indices, so the eight vertices must start at 0.
  vh.Clear();
  const Color c = color();
  for (Vec2 p : {outer_lb, Vec2{outer_lb.x, outer_rt.y}, outer_rt, Vec2{outer_rt.x, outer_lb.y},
                 inner_lb, Vec2{inner_lb.x, inner_rt.y}, inner_rt, Vec2{inner_rt.x, inner_lb.y}})
    vh.AddVert(p, c);
  static constexpr int kTriangles[8][3] = {{0, 1, 4}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6},
                                           {2, 6, 3}, {6, 3, 7}, {4, 7, 3}, {0, 4, 3}};
  for (const auto& t : kTriangles) vh.AddTriangle(t[0], t[1], t[2]);
}

}  // namespace eng::ui
