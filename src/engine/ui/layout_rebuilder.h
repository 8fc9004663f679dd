#pragma once
// Runs the layout of a subtree: sizes are gathered bottom-up and rects set top-down, the
// horizontal axis first (so heights can depend on widths, as wrapped text does).
// The UI system rebuilds every canvas's layout at the end of a frame in which something moved,
// resized, appeared or disappeared; ForceRebuildLayoutImmediate does it now for one subtree.
#include "engine/ui/rect_transform.h"

namespace eng::ui {

struct LayoutRebuilder {
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace eng::ui
