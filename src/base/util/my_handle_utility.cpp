/*
 * Finds the nearest point of a box or segment by clamping, then measures the distance to it.
 */
#include "base/util/my_handle_utility.h"

#include <cmath>

namespace Ombrel {

namespace {

// Low bound first, so a box of negative size still gives a defined result.
float Clamp(float value, float low, float high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

}  // namespace

float MyHandleUtility::Collision(float ox, float oy, float w, float h, float r) {
  // A centre inside the box is its own nearest point, so the result is -r.
  float cx = Clamp(ox, -w / 2, w / 2);
  float cy = Clamp(oy, -h / 2, h / 2);
  return std::sqrt((cx - ox) * (cx - ox) + (cy - oy) * (cy - oy)) - r;
}

Vector3 MyHandleUtility::ProjectPointLine(const Vector3& point, const Vector3& lineStart,
                                          const Vector3& lineEnd) {
  Vector3 d = lineEnd - lineStart;
  float length = d.magnitude();
  // A segment of almost no length keeps d undivided, avoiding a division by zero; t is then held
  // near 0 and the start is returned, give or take that length.
  if (length > 0.000001f) d = d / length;
  float t = Clamp(Vector3::Dot(point - lineStart, d), 0.0f, length);
  return lineStart + d * t;
}

float MyHandleUtility::DistancePointLine(const Vector3& point, const Vector3& lineStart,
                                         const Vector3& lineEnd) {
  return Vector3::Distance(point, ProjectPointLine(point, lineStart, lineEnd));
}

}  // namespace Ombrel
