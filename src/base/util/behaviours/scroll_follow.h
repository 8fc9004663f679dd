#pragma once
// Where a scroll view scrolls to follow a point inside it.
#include <optional>

#include "engine/core/math.h"

namespace Ombrel {

// The normalized scroll position for a local point (px, py) of a view of size (W, H) with pivot
// (ax, ay), leaving the fractions bufferX and bufferY of the width and height at each side:
//   nx = (px + (W - W bufferX) ax) / (W - 2 W bufferX), ny alike; clamped to 0..1 when asked.
// Nothing when a denominator is zero (a view of no size, or buffers of one half).
std::optional<eng::Vec2> ScrollFollowPosition(eng::Vec2 local, eng::Vec2 size, eng::Vec2 pivot,
                                              float bufferX, float bufferY, bool clamp);

}  // namespace Ombrel
