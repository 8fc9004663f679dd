#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace {

TEST(EaseTest, CurvesAtStartMiddleAndEnd) {
  struct Case {
    eng::Ease ease;
    float mid;
  } cases[] = {
      {eng::Ease::Linear, 0.5f},        {eng::Ease::OutQuad, 0.75f}, {eng::Ease::InOutQuart, 0.5f},
      {eng::Ease::InBack, -0.0876975f},  // dips below the start before it goes
      {eng::Ease::OutBack, 1.0876975f},  // overshoots the end before it settles
  };
  for (const auto& c : cases) {
    EXPECT_EQ(eng::EaseValue(c.ease, 0), 0) << int(c.ease);
    EXPECT_NEAR(eng::EaseValue(c.ease, 0.5f), c.mid, 1e-5f) << int(c.ease);
    EXPECT_EQ(eng::EaseValue(c.ease, 1), 1) << int(c.ease);
    // Outside 0..1 clamps to the ends.
    EXPECT_EQ(eng::EaseValue(c.ease, -0.5f), 0);
    EXPECT_EQ(eng::EaseValue(c.ease, 1.5f), 1);
  }
  // The quartic in-out is slow at both ends.
  EXPECT_NEAR(eng::EaseValue(eng::Ease::InOutQuart, 0.25f), 0.03125f, 1e-6f);
  EXPECT_NEAR(eng::EaseValue(eng::Ease::InOutQuart, 0.75f), 0.96875f, 1e-6f);
}

}  // namespace
