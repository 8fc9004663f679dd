#include <gtest/gtest.h>

#include "engine/device/screen.h"

namespace {

struct LetterboxCase {
  int windowW, windowH;
  eng::Rect viewport;     // window pixels, origin top-left
  eng::Vec2 windowPoint;  // maps to screenPoint
  eng::Vec2 screenPoint;  // origin lower-left
};

TEST(Screen, LetterboxMapsWindowPixelsToScreenPixels) {
  // The 1080 x 2340 portrait screen in windows of several shapes.
  const LetterboxCase cases[] = {
      {1080, 2340, {0, 0, 1080, 2340}, {0, 0}, {0, 2340}},      // same size
      {540, 1170, {0, 0, 540, 1170}, {270, 585}, {540, 1170}},  // half size, centre
      {1920,
       1080,
       {710.7692f, 0, 498.4615f, 1080},
       {710.7692f, 1080},
       {0, 0}},  // landscape: bars left and right
      {1080,
       3000,
       {0, 330, 1080, 2340},
       {1080, 330},
       {1080, 2340}},                                             // taller: bars above and below
      {2160, 4680, {0, 0, 2160, 4680}, {216, 468}, {108, 2106}},  // double size
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.windowW) + "x" + std::to_string(c.windowH));
    eng::Screen s;
    s.SetWindowSize(c.windowW, c.windowH);
    eng::Rect v = s.Viewport();
    EXPECT_NEAR(v.x, c.viewport.x, 1e-2);
    EXPECT_NEAR(v.y, c.viewport.y, 1e-2);
    EXPECT_NEAR(v.w, c.viewport.w, 1e-2);
    EXPECT_NEAR(v.h, c.viewport.h, 1e-2);
    eng::Vec2 p = s.WindowToScreen(c.windowPoint);
    EXPECT_NEAR(p.x, c.screenPoint.x, 0.05);
    EXPECT_NEAR(p.y, c.screenPoint.y, 0.05);
    eng::Vec2 back = s.ScreenToWindow(p);
    EXPECT_NEAR(back.x, c.windowPoint.x, 0.05);
    EXPECT_NEAR(back.y, c.windowPoint.y, 0.05);
  }
}

TEST(Screen, PointsOnTheBarsFallOutsideTheScreen) {
  eng::Screen s;
  s.SetWindowSize(1920, 1080);
  EXPECT_FALSE(s.Contains(s.WindowToScreen({100, 500})));
  EXPECT_TRUE(s.Contains(s.WindowToScreen({960, 540})));
  eng::Screen small(750, 1560);
  EXPECT_EQ(small.safeArea(), (eng::Rect{0, 0, 750, 1560}));
}

}  // namespace
