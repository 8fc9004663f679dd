/*
 * Turns a screen size into pixels per canvas unit, falling back to 1 when a size or the constant
 * factor is not positive.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>

namespace eng::ui {

float CanvasScaler::ScaleFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
    return 1;
  float byWidth = screen.x / referenceResolution.x;
  float byHeight = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float m = Clamp01(matchWidthOrHeight);
  // Blends units per pixel, not the scales: ratios 2 and 1 at m 0.5 give 0.75, so about 1.33
  // pixels per unit.
  float unitsPerPixel = (1 - m) / byWidth + m / byHeight;
  return 1.0f / unitsPerPixel;
}

}  // namespace eng::ui
