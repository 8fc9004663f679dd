#pragma once
// Sizes a layout asks of an object: the highest-priority layout element with an opinion wins;
// the preferred size is never below the min size.
#include "engine/ui/rect_transform.h"

namespace eng::ui {

struct LayoutUtility {
  static float GetMinSize(const RectTransform& rt, Axis axis);
  static float GetPreferredSize(const RectTransform& rt, Axis axis);
  static float GetFlexibleSize(const RectTransform& rt, Axis axis);
};

}  // namespace eng::ui
