#pragma once
// The geometry of the background reveal, apart from any drawing: which route points are painted
// for a move of the follow point, the 10 x 10 pixel squares of the disc brush, and the rectangles
// that mark the start spiral when the mask is reset. Mask pixels: 100 per world unit, the world
// origin at the texture's centre, y down from the top-left corner.
#include <vector>

#include "engine/core/math.h"

namespace Ombrel {

class RevealBrush {
 public:
  static constexpr float kPixelsPerUnit = 100;
  static constexpr float kStep = 0.02f;     // world units between painted points
  static constexpr float kMinMove = 0.05f;  // shorter moves paint only their end
  static constexpr int kDiscRadius = 100;   // pixels: one world unit
  static constexpr int kSquare = 10;        // pixels of one brush square

  // Points painted when the follow point moves from `last` (none: the first point) to `to`: `to`
  // itself, then, for a move of at least 0.05, every 0.02 along the way from `last`.
  static std::vector<eng::Vec2> PathPoints(const eng::Vec2* last, eng::Vec2 to);
  // Mask pixel of a world point (halves of the size by integer division, truncated).
  static void MaskPixel(eng::Vec2 world, int width, int height, int& x, int& y);
  // Top-left corners of the squares of the disc around pixel (x, y).
  static void DiscSquares(int x, int y, std::vector<eng::Vec2>& corners);
  // The start spiral's 721 rectangles (top-left rects, y down), then the end disc's squares.
  static void BlankSpiral(int width, int height, std::vector<eng::Rect>& rects,
                          std::vector<eng::Vec2>& endDisc);
  // Side in pixels of a square mask that holds every painted point of a route whose follow point
  // stays within `reach` world units of the centre.
  static int MaskSide(float reach);
};

}  // namespace Ombrel
