#pragma once
// Geometry helpers: circle against box, point against segment.
#include "base/util/vector3.h"

namespace Ombrel {

class MyHandleUtility {
 public:
  // Distance from (ox, oy), relative to the centre of a w by h axis-aligned box, to the nearest
  // point of the box, minus r: 0 or less means a circle of radius r there touches the box.
  static float Collision(float ox, float oy, float w, float h, float r);
  // The point of the segment nearest to point.
  static Vector3 ProjectPointLine(const Vector3& point, const Vector3& lineStart,
                                  const Vector3& lineEnd);
  static float DistancePointLine(const Vector3& point, const Vector3& lineStart,
                                 const Vector3& lineEnd);
};

}  // namespace Ombrel
