/*
 * Maps points between window and screen through the letterboxed viewport, flipping y on the way.
 */
#include "engine/device/screen.h"

#include <algorithm>

namespace eng {

Rect Screen::Viewport() const {
  if (windowWidth_ <= 0 || windowHeight_ <= 0) return {0, 0, 0, 0};
  // The smaller ratio makes both sides fit: a 1080 x 1170 window gives 0.5, so 540 x 1170 at x
  // 270.
  float scale =
      std::min(float(windowWidth_) / float(width_), float(windowHeight_) / float(height_));
  float w = width_ * scale, h = height_ * scale;
  return {(windowWidth_ - w) * 0.5f, (windowHeight_ - h) * 0.5f, w, h};
}

Vec2 Screen::WindowToScreen(Vec2 p) const {
  Rect v = Viewport();
  // An empty window gives a point that Contains rejects.
  if (v.w <= 0 || v.h <= 0) return {-1, -1};
  float scale = v.w / float(width_);
  return {(p.x - v.x) / scale, float(height_) - (p.y - v.y) / scale};
}

Vec2 Screen::ScreenToWindow(Vec2 p) const {
  Rect v = Viewport();
  float scale = v.w / float(width_);
  return {v.x + p.x * scale, v.y + (float(height_) - p.y) * scale};
}

}  // namespace eng
