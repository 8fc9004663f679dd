/*
 * Checks two plane-geometry helpers against hand-worked values: the gap between a circle and a box
 * centred on the origin, and the nearest point on a segment.
 */
#include "base/util/my_handle_utility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ombrel {
namespace {

TEST(MyHandleUtilityTest, CollisionIsTheCircleToBoxDistance) {
  struct Case {
    float ox, oy, w, h, r, distance;
  };
  // The result is the distance outside the half extents, less the radius. For (2,2) and a 2 by 2
  // box the excess is 1 on both axes, hence sqrt(2). Inside the box the excess is 0, leaving -r.
  const Case cases[] = {
      {3, 0, 2, 2, 1, 1},                // beside the box
      {0, 0, 2, 2, 0.5f, -0.5f},         // at the centre
      {0.5f, -0.5f, 4, 1, 2, -2},        // inside
      {2, 2, 2, 2, 0, std::sqrt(2.0f)},  // off a corner
      {0, -5, 2, 4, 0, 3},               // below
      {-4, 0, 2, 2, 3, 0},               // just touching
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(MyHandleUtility::Collision(c.ox, c.oy, c.w, c.h, c.r), c.distance)
        << c.ox << "," << c.oy;
}

TEST(MyHandleUtilityTest, ProjectPointLine) {
  Vector3 start(0, 0, 0), end(10, 0, 0);
  EXPECT_EQ(MyHandleUtility::ProjectPointLine({4, 3, 0}, start, end), Vector3(4, 0, 0));
  EXPECT_EQ(MyHandleUtility::ProjectPointLine({15, 2, 0}, start, end), end);
  EXPECT_EQ(MyHandleUtility::ProjectPointLine({-3, 2, 0}, start, end), start);
  // A segment of zero length has no direction to project on, so its single point is the answer.
  EXPECT_EQ(MyHandleUtility::ProjectPointLine({5, 5, 5}, Vector3(1, 2, 3), Vector3(1, 2, 3)),
            Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(MyHandleUtility::DistancePointLine({4, 3, 0}, start, end), 3);
}

}  // namespace
}  // namespace Ombrel
