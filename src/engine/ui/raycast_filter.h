#pragma once
// A component that narrows where a graphic takes pointer hits (a hole in a mask, a physics
// shape). Every filter on the hit object and its parents must accept the point.
#include "engine/core/math.h"

namespace eng::ui {

class IRaycastFilter {
 public:
  virtual ~IRaycastFilter() = default;
  // screenPoint in screen pixels (origin lower-left).
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace eng::ui
