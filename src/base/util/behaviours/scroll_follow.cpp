/*
 * Turns a point in a view into a scroll position, both axes at once.
 */
#include "base/util/behaviours/scroll_follow.h"

#include <algorithm>

namespace Ombrel {

std::optional<eng::Vec2> ScrollFollowPosition(eng::Vec2 local, eng::Vec2 size, eng::Vec2 pivot,
                                              float bufferX, float bufferY, bool clamp) {
  float w = size.x, h = size.y;
  float dx = w - 2 * w * bufferX, dy = h - 2 * h * bufferY;
  // One zero span voids both axes, before a division could give infinity or NaN.
  if (dx == 0 || dy == 0) return std::nullopt;
  eng::Vec2 n{(local.x + (w - w * bufferX) * pivot.x) / dx,
              (local.y + (h - h * bufferY) * pivot.y) / dy};
  if (clamp) {
    n.x = std::clamp(n.x, 0.0f, 1.0f);
    n.y = std::clamp(n.y, 0.0f, 1.0f);
  }
  return n;
}

}  // namespace Ombrel
