#include "battle/route/reveal_brush.h"

#include <cmath>

namespace Ombrel {

std::vector<eng::Vec2> RevealBrush::PathPoints(const eng::Vec2* last, eng::Vec2 to) {
  std::vector<eng::Vec2> points{to};
  if (!last) return points;
  eng::Vec2 delta = to - *last;
  float d = delta.Length();
  if (d < kMinMove) return points;
  eng::Vec2 u = d <= 1e-5f ? eng::Vec2{} : delta / d;
  // Counted, not summed, so the last step does not drift past the end.
  for (int k = 1; float(k) * kStep <= d; ++k) points.push_back(*last + u * (float(k) * kStep));
  return points;
}

void RevealBrush::MaskPixel(eng::Vec2 world, int width, int height, int& x, int& y) {
  x = static_cast<int>(float(width / 2) + world.x * kPixelsPerUnit);
  y = static_cast<int>(float(height / 2) - world.y * kPixelsPerUnit);
}

void RevealBrush::DiscSquares(int x, int y, std::vector<eng::Vec2>& corners) {
  for (int i = x - kDiscRadius; i < x + kDiscRadius; i += kSquare)
    for (int j = -kDiscRadius; j < kDiscRadius; j += kSquare)
      if (std::sqrt(float((i - x) * (i - x) + j * j)) <= float(kDiscRadius))
        corners.push_back({float(i), float(y + j)});
}

void RevealBrush::BlankSpiral(int width, int height, std::vector<eng::Rect>& rects,
                              std::vector<eng::Vec2>& endDisc) {
  const float cx = float(width / 2), cy = float(height / 2);
  float radius = 0;
  eng::Vec2 direction{};
  for (int step = 0; step <= 720; ++step) {
    float a = step * 0.5f;
    direction = eng::Vec2{-1, 0}.Rotated(a);
    radius = 580 + 200 * a / 360;
    float px = float(static_cast<int>(radius * direction.x));
    float py = float(static_cast<int>(radius * direction.y));
    // The rectangle between the centre and (cx + px, cy - py), whichever way it points.
    float x0 = std::fmin(cx, cx + px), x1 = std::fmax(cx, cx + px);
    float y0 = std::fmin(cy, cy - py), y1 = std::fmax(cy, cy - py);
    rects.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  int ex = static_cast<int>((radius - kDiscRadius) * direction.x);
  int ey = static_cast<int>(-(radius - kDiscRadius) * direction.y);
  DiscSquares(width / 2 + ex, height / 2 + ey, endDisc);
}

int RevealBrush::MaskSide(float reach) {
  // The brush reaches one disc radius past the route; even, so the centre is a whole pixel.
  int half = static_cast<int>(std::ceil(reach * kPixelsPerUnit)) + kDiscRadius;
  return 2 * half;
}

}  // namespace Ombrel
