#pragma once
// Where the battle camera goes for a follow point: the view widens with the point's distance from
// the centre (up to a size of 16), lets the point wander inside a dead zone, and stays inside the
// 40 x 40 battle map. Pure arithmetic on the game screen's size, so it never depends on a window.
#include "engine/core/math.h"

namespace Ombrel {

struct CameraView {
  eng::Vec2 position{};
  float orthographicSize = 0;
};

class CameraFollow {
 public:
  static constexpr float kMaxSize = 16;
  static constexpr float kMapHalfExtent = 20;
  static constexpr float kRestingWidthPixels = 750;  // 7.5 world units across at start-up

  // The size at start-up: 7.5 world units across the screen.
  static float RestingSize(int screenWidth, int screenHeight);
  // The view after following p from the view `from`.
  static CameraView Follow(CameraView from, eng::Vec2 p, int screenWidth, int screenHeight);
};

}  // namespace Ombrel
