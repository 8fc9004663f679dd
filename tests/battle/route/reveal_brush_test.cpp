/*
 * Checks the geometry of the brush that uncovers the map: points along a move, squares of one
 * stamp, conversion to mask pixels, and the opening spiral.
 */
#include "battle/route/reveal_brush.h"

#include <gtest/gtest.h>

namespace Ombrel {
namespace {

TEST(RevealBrushTest, AMovePaintsItsEndAndEveryStepAlongIt) {
  const eng::Vec2 from{1, 1};
  struct Case {
    float move;
    size_t points;
  };
  // The counts fit steps of about 0.02 plus the end point, 5 + 1 for 0.11 and 3 + 1 for 0.07,
  // while a move as short as 0.04 paints its end alone.
  for (Case c : {Case{0.11f, 6}, Case{0.04f, 1}, Case{0.07f, 4}}) {
    SCOPED_TRACE(c.move);
    std::vector<eng::Vec2> points = RevealBrush::PathPoints(&from, from + eng::Vec2{c.move, 0});
    EXPECT_EQ(points.size(), c.points);
    EXPECT_EQ(points.front(), (from + eng::Vec2{c.move, 0}));
  }
  // Without a previous point there is no path, so one point is painted.
  EXPECT_EQ(RevealBrush::PathPoints(nullptr, from).size(), 1u);
}

TEST(RevealBrushTest, AStampIsADiscOf315Squares) {
  std::vector<eng::Vec2> corners;
  RevealBrush::DiscSquares(500, 400, corners);
  EXPECT_EQ(corners.size(), 315u);
  for (eng::Vec2 c : corners) {
    // The disc reaches 100 pixels either side of 500; the upper bound is exclusive because these
    // are the squares' lower corners.
    EXPECT_GE(c.x, 400);
    EXPECT_LT(c.x, 600);
  }
}

TEST(RevealBrushTest, MaskPixelsPutTheOriginAtTheCentreWithYDown) {
  int x = 0, y = 0;
  RevealBrush::MaskPixel({0, 0}, 3646, 3646, x, y);
  EXPECT_EQ(x, 1823);
  EXPECT_EQ(y, 1823);
  // One unit is 100 pixels: x is 1823 + 150, and y is 1823 + 200 because the mask counts
  // downwards.
  RevealBrush::MaskPixel({1.5f, -2}, 3646, 3646, x, y);
  EXPECT_EQ(x, 1973);
  EXPECT_EQ(y, 2023);
  // Twice 17.23 units is 3446 pixels; the other 200 leave 100 on each side, the reach of a stamp.
  EXPECT_EQ(RevealBrush::MaskSide(17.23f), 3646);
}

TEST(RevealBrushTest, TheBlankSpiralHas721RectanglesAndEndsInADisc) {
  std::vector<eng::Rect> rects;
  std::vector<eng::Vec2> disc;
  RevealBrush::BlankSpiral(2000, 2000, rects, disc);
  ASSERT_EQ(rects.size(), 721u);
  // The first reaches 580 pixels left of the centre, the last 780.
  EXPECT_FLOAT_EQ(rects.front().x, 1000 - 580);
  EXPECT_FLOAT_EQ(rects.back().x, 1000 - 780);
  EXPECT_EQ(disc.size(), 315u);
}

}  // namespace
}  // namespace Ombrel
