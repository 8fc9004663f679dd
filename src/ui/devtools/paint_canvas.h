#pragma once
// The pixels a freehand drawing tool paints into, kept beside the texture that shows them.
// Pixel (0, 0) is the lower-left corner, as screen points count; the buffer's rows run from the
// top, as the renderer takes them.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Ombrel {

struct PixelPoint {
  int x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

class PaintCanvas {
 public:
  PaintCanvas(int width, int height, eng::Color fill);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  eng::Color Pixel(PixelPoint p) const;
  // Points off the canvas are ignored.
  void SetPixel(PixelPoint p, eng::Color color);

  // The pixel under a screen point: each axis scaled from the screen to the canvas and
  // truncated. A point on the right or top edge (or past it) lands on the last pixel, never off
  // the canvas.
  PixelPoint FromScreen(eng::Vec2 screenPoint, eng::Vec2 screenSize) const;
  // A one-pixel line by Bresenham's algorithm, both ends included; returns the pixels set.
  int PaintLine(PixelPoint from, PixelPoint to, eng::Color color);

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace Ombrel
