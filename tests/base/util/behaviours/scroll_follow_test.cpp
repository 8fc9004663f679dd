/*
 * Checks the mapping from a point in a view to a normalized scroll position, with buffer and
 * clamp, and the empty result for a zero denominator.
 */
#include "base/util/behaviours/scroll_follow.h"

#include <gtest/gtest.h>

namespace Ombrel {
namespace {

TEST(ScrollFollowTest, EdgesMapToTheEndsOfTheScroll) {
  struct Case {
    float px, buffer;
    bool clamp;
    float nx;
  };
  // A buffer of 0.1 cuts the divisor from 100 to 80, so the edges lie 100 / 80 = 1.25 apart, from
  // -0.0625 to 1.1875 before clamping.
  const Case cases[] = {
      {-50, 0, true, 0},          {50, 0, true, 1},
      {0, 0, true, 0.5f},         {-50, 0.1f, false, -0.0625f},
      {50, 0.1f, false, 1.1875f}, {-50, 0.1f, true, 0},
      {50, 0.1f, true, 1},
  };
  for (const Case& c : cases) {
    auto n = ScrollFollowPosition({c.px, 0}, {100, 40}, {0.5f, 0.5f}, c.buffer, 0, c.clamp);
    ASSERT_TRUE(n.has_value());
    EXPECT_FLOAT_EQ(n->x, c.nx) << c.px << " buffer " << c.buffer;
    EXPECT_FLOAT_EQ(n->y, 0.5f);
  }
}

TEST(ScrollFollowTest, ZeroDenominatorSkipsTheUpdate) {
  EXPECT_FALSE(ScrollFollowPosition({0, 0}, {0, 40}, {0.5f, 0.5f}, 0, 0, true).has_value());
  EXPECT_FALSE(ScrollFollowPosition({0, 0}, {100, 40}, {0.5f, 0.5f}, 0, 0.5f, true).has_value());
  EXPECT_FALSE(ScrollFollowPosition({0, 0}, {100, 0}, {0.5f, 0.5f}, 0, 0, false).has_value());
}

}  // namespace
}  // namespace Ombrel
