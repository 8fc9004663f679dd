/*
 * Keeps an RGBA byte buffer and rasterises points and lines into it. Screen points are first
 * mapped to pixels, which clamps them onto the canvas, and PaintLine then walks from one pixel to
 * the other. SetPixel does the writing for both the initial fill and the lines, so the bounds test
 * and the row flip apply to them alike.
 */
#include "ui/devtools/paint_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Ombrel {
namespace {
// Clamped first so that the narrowing cast can not wrap; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float v) { return std::uint8_t(std::lround(eng::Clamp01(v) * 255.0f)); }
}  // namespace

// Sides below 1 become 1, so the buffer is never empty. Its size is computed from width_ and
// height_, which must stay declared before pixels_ to be initialised first.
PaintCanvas::PaintCanvas(int width, int height, eng::Color fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(std::size_t(width_) * height_ * 4) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) SetPixel({x, y}, fill);
}

eng::Color PaintCanvas::Pixel(PixelPoint p) const {
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return eng::Color::Clear();
  // Flips the row: with a height of 10, y = 0 reads buffer row 9. SetPixel must use the same
  // formula.
  const std::uint8_t* px = &pixels_[(std::size_t(height_ - 1 - p.y) * width_ + p.x) * 4];
  return eng::Color::FromRgba8(px[0], px[1], px[2], px[3]);
}

void PaintCanvas::SetPixel(PixelPoint p, eng::Color c) {
  if (p.x < 0 || p.y < 0 || p.x >= width_ || p.y >= height_) return;
  std::uint8_t* px = &pixels_[(std::size_t(height_ - 1 - p.y) * width_ + p.x) * 4];
  px[0] = ToByte(c.r);
  px[1] = ToByte(c.g);
  px[2] = ToByte(c.b);
  px[3] = ToByte(c.a);
}

PixelPoint PaintCanvas::FromScreen(eng::Vec2 screenPoint, eng::Vec2 screenSize) const {
  auto axis = [](float v, float screen, int pixels) {
    if (screen <= 0) return 0;
    // With 200 pixels across a screen 1000 wide, 500 gives pixel 100, and 1000 gives 200, which is
    // clamped to 199.
    int p = int(v / screen * float(pixels));
    return std::clamp(p, 0, pixels - 1);
  };
  return {axis(screenPoint.x, screenSize.x, width_), axis(screenPoint.y, screenSize.y, height_)};
}

// The result counts the steps walked, so points off the canvas are included although SetPixel
// skips them.
int PaintCanvas::PaintLine(PixelPoint from, PixelPoint to, eng::Color color) {
  int dx = std::abs(to.x - from.x), dy = std::abs(to.y - from.y);
  int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
  int err = dx - dy;
  int painted = 0;
  PixelPoint p = from;
  for (;;) {
    SetPixel(p, color);
    ++painted;
    if (p == to) break;
    // Both tests use the error from before this step, so one pass can move on both axes. From (0,
    // 0) to (2, 1) the error starts at 1 and the pixels are (0, 0), (1, 0) and (2, 1).
    int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      p.x += sx;
    }
    if (e2 < dx) {
      err += dx;
      p.y += sy;
    }
  }
  return painted;
}

}  // namespace Ombrel
