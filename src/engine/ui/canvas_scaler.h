#pragma once
// How a root canvas scales with the screen: constant pixels, or from a reference resolution
// with a width-or-height match. The match blends canvas units per pixel linearly between
// fitting the width (0) and fitting the height (1), so a canvas W x H pixels is
// CW = Ry * W / H * m + Rx * (1 - m) units wide and CH = Ry * m + Rx * H / W * (1 - m) high.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng::ui {

class CanvasScaler final : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  std::string_view TypeName() const override { return "CanvasScaler"; }

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{750, 1560};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 = width, 1 = height
  float scaleFactor = 1;         // ConstantPixelSize

  // Screen pixels per canvas unit for a screen of this size.
  float ScaleFor(Vec2 screenSize) const;
};

}  // namespace eng::ui
