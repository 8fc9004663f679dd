/*
 * Computes places on a spiral from the route time alone: the time gives an angle and a radius, and
 * PointAt turns the start direction by that angle. Carriages are placed by stepping back along the
 * same curve.
 */
#include "battle/route/battle_route.h"

#include <algorithm>
#include <cmath>

namespace Ombrel {

namespace {
// The unit vector of v turned a quarter counter-clockwise (zero for a vector too short to turn).
eng::Vec2 AheadOf(eng::Vec2 v) {
  float length = v.Length();
  if (length <= 1e-5f) return {};
  return eng::Vec2{-v.y, v.x} / length;
}
}  // namespace

BattleRoute::BattleRoute(eng::Vec2 startPos, float circleSpeed)
    : start_(startPos), startRadius_(startPos.Length()), circleSpeed_(circleSpeed) {
  direction_ = startRadius_ <= 1e-5f ? eng::Vec2{} : startPos / startRadius_;
}

// With the default start and pace the radius is about 6.57 at t = 0 and 8.55 at t = 55, one turn
// later.
float BattleRoute::Radius(float t) const {
  return startRadius_ + kGrowthPerTurn * t / circleSpeed_;
}

eng::Vec2 BattleRoute::PointAt(float angleDegrees, float radius) const {
  return direction_.Rotated(angleDegrees) * radius;
}

eng::Vec2 BattleRoute::HeadPoint(float t) const {
  return PointAt(t / circleSpeed_ * 360.0f, Radius(t));
}

eng::Vec2 BattleRoute::FollowPoint(float t) const {
  eng::Vec2 head = HeadPoint(t);
  return head + AheadOf(head);
}

// A chord c on a circle of radius r spans 2 * asin(c / 2r), about 13.1 degrees at radius 6.57. The
// radius must be at least half the chord, or asin gives NaN.
float BattleRoute::CarriageLag(float radius) {
  return 2.0f * std::asin(kCarriageChord / (2.0f * radius)) * eng::kRad2Deg;
}

RoutePlace BattleRoute::CarriagePlace(int index, float t) const {
  float lag = index * CarriageLag(Radius(t));
  float angle = t / circleSpeed_ * 360.0f - lag;
  // The lag is turned back into route time, so the unit gets the radius the head had at this
  // angle: 13.1 degrees is about 2 seconds, or 0.07 units less.
  float radius = startRadius_ + kGrowthPerTurn * (t - circleSpeed_ * (lag / 360.0f)) / circleSpeed_;
  eng::Vec2 position = PointAt(angle, radius);
  return {position, RotationFacing({-position.y, position.x})};
}

float BattleRoute::RotationFacing(eng::Vec2 heading) {
  const eng::Vec2 down{0, -1};
  float lengths = down.SqrLength() * heading.SqrLength();
  if (lengths < 1e-15f) return 0;
  // Rounding can push the quotient just past 1, where acos would give NaN.
  float cosine = std::clamp(eng::Vec2::Dot(down, heading) / std::sqrt(lengths), -1.0f, 1.0f);
  float angle = std::acos(cosine) * eng::kRad2Deg;
  // acos gives only 0 to 180, so the cross product supplies the side: heading right gives 90,
  // heading left -90.
  return eng::Vec2::Cross(down, heading) < 0 ? -angle : angle;
}

}  // namespace Ombrel
