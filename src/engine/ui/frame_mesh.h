#pragma once
// A rectangle with a rectangular hole as eight vertices: 0 outer lower-left, 1 outer upper-left,
// 2 outer upper-right, 3 outer lower-right, 4 to 7 the hole's corners in the same order; and
// eight triangles, the left, top, right and bottom bands between them. Masks that darken all
// but one widget or one object use it.
#include "engine/ui/vertex_helper.h"

namespace eng::ui {

inline void AddHoleFrame(VertexHelper& vh, Vec2 outerLb, Vec2 outerRt, Vec2 innerLb, Vec2 innerRt, Color color) {
  vh.AddVert(outerLb, color);
  vh.AddVert({outerLb.x, outerRt.y}, color);
  vh.AddVert(outerRt, color);
  vh.AddVert({outerRt.x, outerLb.y}, color);
  vh.AddVert(innerLb, color);
  vh.AddVert({innerLb.x, innerRt.y}, color);
  vh.AddVert(innerRt, color);
  vh.AddVert({innerRt.x, innerLb.y}, color);
  static constexpr int kTriangles[8][3] = {{0, 1, 4}, {1, 4, 5}, {1, 5, 2}, {2, 5, 6},
                                           {2, 6, 3}, {6, 3, 7}, {4, 7, 3}, {0, 4, 3}};
  for (const auto& t : kTriangles) vh.AddTriangle(t[0], t[1], t[2]);
}

}  // namespace eng::ui
