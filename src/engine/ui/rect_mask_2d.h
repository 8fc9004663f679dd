#pragma once
// Clips the graphics below it to its rect (axis-aligned on the screen) and the pointer hits too.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng::ui {

class RectMask2D final : public Component {
 public:
  std::string_view TypeName() const override { return "RectMask2D"; }
  // The clip rect in screen pixels.
  Rect ScreenClipRect() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const {
    return ScreenClipRect().Contains(screenPoint);
  }
};

}  // namespace eng::ui
