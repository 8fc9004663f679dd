/*
 * Pins the route as numbers: places, radii, speeds and angles at known times, then the camera that
 * follows it. The head circles the origin counterclockwise while its radius grows, and the
 * carriages trail it by an angle that shrinks as the radius grows. The camera takes a point of the
 * route together with its own previous view.
 */
#include "battle/route/battle_route.h"

#include <gtest/gtest.h>

#include "battle/route/camera_follow.h"

namespace Ombrel {
namespace {

void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(BattleRouteTest, StartPlacesTheHeadAtTheStartFacingItsWayAndTheCarriagesBehind) {
  BattleRoute route;
  ExpectNear(route.HeadPoint(0), {-5.72f, 3.23f}, 1e-4f);
  ExpectNear(route.FollowPoint(0), {-6.2117f, 2.3592f}, 1e-4f);
  RoutePlace head = route.CarriagePlace(0, 0);
  EXPECT_NEAR(head.rotation, -29.45f, 0.01f);
  // The heading is the start position (-5.72, 3.23) turned a quarter counterclockwise, so the head
  // faces along the circle.
  EXPECT_NEAR(BattleRoute::RotationFacing({-3.23f, -5.72f}), head.rotation, 1e-4f);
  ExpectNear(route.CarriagePlace(1, 0).position, {-4.785f, 4.395f}, 2e-3f);
  // The lag is the angle of a 1.5 chord: 2 x asin(0.75 / 6.569) = 13.11 degrees at the start
  // radius.
  EXPECT_NEAR(BattleRoute::CarriageLag(route.Radius(0)), 13.11f, 0.01f);
  EXPECT_FLOAT_EQ(route.DistanceSpeedRate(0), 1.0f);
}

TEST(BattleRouteTest, FollowPointsAtTheQuartersOfTheRoute) {
  BattleRoute route;
  struct Case {
    float t;
    eng::Vec2 follow;
  };
  // The times are quarters of a route lasting 295.17.
  const Case cases[] = {{73.7925f, {1.5697f, -9.1458f}},
                        {147.585f, {8.9486f, 7.8806f}},
                        {221.3775f, {-13.9727f, 4.1393f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    ExpectNear(route.FollowPoint(c.t), c.follow, 2e-3f);
  }
}

TEST(BattleRouteTest, RouteEndRadiusSpeedFactorAndCarriageLag) {
  BattleRoute route;
  const float end = BattleRoute::kLevelAllTime;
  ExpectNear(route.HeadPoint(end), {3.7419f, -16.783f}, 2e-3f);
  EXPECT_NEAR(route.Radius(end), 17.195f, 1e-3f);
  // The factor is the radius over the start radius, 17.195 / 6.569, so the turning rate need not
  // drop as the circle widens.
  EXPECT_NEAR(route.DistanceSpeedRate(end), 2.6176f, 1e-3f);
  EXPECT_NEAR(BattleRoute::CarriageLag(route.Radius(end)), 5.0f, 0.01f);
  // The head and the first carriage stand about one chord of 1.5 apart, however far out (the
  // carriage sits on the slightly smaller radius that the head had there).
  for (float t : {0.0f, 100.0f, end}) {
    float gap =
        eng::Vec2::Distance(route.CarriagePlace(0, t).position, route.CarriagePlace(1, t).position);
    EXPECT_NEAR(gap, 1.5f, 0.05f) << t;
  }
}

TEST(BattleRouteTest, RotationFacingIsZeroForNoHeadingAndSignedByTurn) {
  // A zero vector has no direction, so 0 is the agreed answer. Otherwise 0 means facing down, and
  // turning towards positive x counts as positive.
  EXPECT_EQ(BattleRoute::RotationFacing({0, 0}), 0.0f);
  EXPECT_NEAR(BattleRoute::RotationFacing({0, -1}), 0.0f, 1e-5f);
  EXPECT_NEAR(BattleRoute::RotationFacing({1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(BattleRoute::RotationFacing({-1, 0}), -90.0f, 1e-4f);
  EXPECT_NEAR(BattleRoute::RotationFacing({0, 1}), 180.0f, 1e-4f);
}

TEST(CameraFollowTest, SizesAndPlacesOnAPhoneScreen) {
  EXPECT_NEAR(CameraFollow::RestingSize(750, 1560), 7.80f, 1e-4f);
  CameraView start = CameraFollow::Follow({{0, 0}, 7.8f}, BattleRoute::kStartPos, 750, 1560);
  EXPECT_NEAR(start.orthographicSize, 15.74f, 0.01f);
  ExpectNear(start.position, {-0.043f, 0}, 1e-3f);

  // Follow the whole route at 60 frames a second: the size stops at 16 and y at the map's edge.
  BattleRoute route;
  // Each frame's view is fed into the next call, so the limits must hold over the whole run and
  // not just for a single step.
  CameraView view = start;
  for (float t = 0; t <= BattleRoute::kLevelAllTime; t += 1.0f / 60)
    view = CameraFollow::Follow(view, route.FollowPoint(t), 750, 1560);
  EXPECT_FLOAT_EQ(view.orthographicSize, 16.0f);
  EXPECT_FLOAT_EQ(view.position.y, -4.0f);
}

TEST(CameraFollowTest, TallScreenIsCappedFromTheStart) {
  // This screen is narrower for its height than 750 x 1560, so it needs a larger size and meets
  // the limit of 16 at once.
  CameraView start = CameraFollow::Follow({{0, 0}, 0}, BattleRoute::kStartPos, 1080, 2340);
  EXPECT_FLOAT_EQ(start.orthographicSize, 16.0f);
  ExpectNear(start.position, {-0.18f, 0}, 2e-3f);
}

}  // namespace
}  // namespace Ombrel
