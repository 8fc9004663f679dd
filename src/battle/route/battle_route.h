#pragma once
// The train's route: one fixed spiral around the battle centre (the world origin), travelled
// outward at a fixed pace for a fixed time. Every place is a pure function of the route time, so
// nothing drifts however the frames fall.
#include "engine/core/math.h"

namespace Ombrel {

struct RoutePlace {
  eng::Vec2 position{};
  float rotation = 0;  // degrees about the screen axis, counter-clockwise
};

class BattleRoute {
 public:
  static constexpr eng::Vec2 kStartPos{-5.72f, 3.23f};
  static constexpr float kCircleSpeed = 55;        // seconds per full turn
  static constexpr float kLevelAllTime = 295.17f;  // the route's total time
  static constexpr float kGrowthPerTurn = 1.98f;   // world units the radius grows per turn
  static constexpr float kCarriageChord = 1.5f;    // distance between neighbouring units

  explicit BattleRoute(eng::Vec2 startPos = kStartPos, float circleSpeed = kCircleSpeed);

  eng::Vec2 startPos() const { return start_; }
  float StartRadius() const { return startRadius_; }
  float Radius(float t) const;
  // The head's point and the follow point one unit ahead of it along the direction of travel.
  eng::Vec2 HeadPoint(float t) const;
  eng::Vec2 FollowPoint(float t) const;
  // Radius at t over the start radius: how much faster shots and monsters move out here.
  float DistanceSpeedRate(float t) const { return Radius(t) / startRadius_; }
  // Degrees that each carriage lags the one before it at radius r: a chord of 1.5 units.
  static float CarriageLag(float radius);
  // Where unit `index` (0 = the head) stands when the head has travelled t.
  RoutePlace CarriagePlace(int index, float t) const;
  // The rotation of a unit heading along direction (its downward side faces the heading).
  static float RotationFacing(eng::Vec2 heading);

 private:
  eng::Vec2 PointAt(float angleDegrees, float radius) const;

  eng::Vec2 start_;
  eng::Vec2 direction_;
  float startRadius_;
  float circleSpeed_;
};

}  // namespace Ombrel
