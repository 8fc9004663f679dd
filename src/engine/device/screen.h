#pragma once
// The game's portrait screen: a fixed-size surface (1080 x 2340 by default) that is drawn scaled
// and letterboxed into a desktop window of any size, so play is the same whatever the window.
// Screen pixels have their origin at the lower-left corner, y up (as world and UI space).
#include "engine/core/math.h"

namespace eng {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 2340;

  Screen() = default;
  Screen(int width, int height)
      : width_(width), height_(height), safeArea_{0, 0, float(width), float(height)} {}

  int width() const { return width_; }
  int height() const { return height_; }
  // The part of the screen free of notches and rounded corners, in screen pixels (whole screen
  // on a desktop).
  Rect safeArea() const { return safeArea_; }
  void SetSafeArea(Rect area) { safeArea_ = area; }

  // The desktop window the screen is shown in, in window pixels.
  void SetWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
  }
  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }

  // Where the screen lands in the window: the largest rect of the screen's aspect centred in
  // it (window pixels, origin top-left, y down, as the window system gives them).
  Rect Viewport() const;
  // Window pixels (origin top-left) to screen pixels (origin lower-left); points on the black
  // bars map outside [0, width] x [0, height].
  Vec2 WindowToScreen(Vec2 windowPixel) const;
  Vec2 ScreenToWindow(Vec2 screenPixel) const;
  bool Contains(Vec2 screenPixel) const {
    return screenPixel.x >= 0 && screenPixel.y >= 0 && screenPixel.x <= width_ &&
           screenPixel.y <= height_;
  }

 private:
  int width_ = kDefaultWidth;
  int height_ = kDefaultHeight;
  Rect safeArea_{0, 0, float(kDefaultWidth), float(kDefaultHeight)};
  int windowWidth_ = kDefaultWidth;
  int windowHeight_ = kDefaultHeight;
};

}  // namespace eng
