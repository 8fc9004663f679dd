/*
 * Checks the weapon helpers in two groups: direction and copy helpers that need no running battle,
 * and the push, which needs physics frames to show its effect. The copy checks look at the source
 * after copying as well as at the copy.
 */
#include <gtest/gtest.h>

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/battle_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Compares each component with a small tolerance, since rotated vectors carry rounding error.
void ExpectNear(eng::Vec2 a, eng::Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
}

TEST(WeaponKitTest, TheReflectedFanAimsThroughTheCentreAndTheRingGoesRoundFromUp) {
  const eng::Vec2 p{3, 1};
  auto targets = Kit::ReflectedFanTargets(p, {0, 90});
  ASSERT_EQ(targets.size(), 2u);
  ExpectNear(targets[0], {-3, -1});
  ExpectNear(targets[1], {1, -3});  // -p turned counter-clockwise by 90 about the origin
  // Four directions are 90 degrees apart, counter-clockwise from up. The 45 degree offset turns
  // the first one from up to up-left, and the next is down-left.
  auto ring = Kit::RingDirections(4, 45);
  ASSERT_EQ(ring.size(), 4u);
  const float h = std::sqrt(0.5f);
  ExpectNear(ring[0], {-h, h});
  ExpectNear(ring[1], {-h, -h});
  ExpectNear(ring[2], {h, -h});
  ExpectNear(ring[3], {h, h});
  EXPECT_TRUE(Kit::RingDirections(0).empty());
  // A fan aimed at its own start has no direction.
  for (eng::Vec2 d : Kit::FanDirections({1, 1}, {1, 1.000001f}, {0, 10})) ExpectNear(d, {0, 0});
}

TEST(WeaponKitTest, CopiesGetTheirOwnDamageAtTheirRateAndTheirOwnIgnoreList) {
  auto damage = BattleFixture::Damage(4);
  auto copy = Kit::CopyDamage(damage, 0.3f);
  EXPECT_NE(copy.get(), damage.get());
  EXPECT_FLOAT_EQ(copy->damageRate.f, 0.3f);
  EXPECT_FLOAT_EQ(damage->damageRate.f, 1);
  BallisticContext shot(nullptr, BattlingUnit{}, damage, BulletFlyType::Normal, -1, 3);
  // The ignore list is held through a pointer, so a shared one would make 42 appear in the parent
  // shot too. The damage must be separate for the same reason: the sub-shot's rate of 0.5 must not
  // reach the parent.
  auto sub = Kit::CopyShot(shot, EnumEntity::Bullet_100_1, 1, 0.5f, 42);
  EXPECT_EQ(sub->LastHitNum, 1);
  EXPECT_EQ(sub->BallisticEntityId, int(EnumEntity::Bullet_100_1));
  EXPECT_EQ(*sub->IgnoreEntityList, std::vector<int>{42});
  EXPECT_TRUE(shot.IgnoreEntityList->empty());
  EXPECT_NE(sub->DamageContext.get(), damage.get());
  EXPECT_FLOAT_EQ(sub->DamageContext->damageRate.f, 0.5f);
}

using WeaponKitBattleTest = Testing::ParkedBattleTest;

TEST_F(WeaponKitBattleTest, APushIsAForceAwayFromTheCentreNeverAMove) {
  const eng::Vec2 centre = battle->ViewCentre();
  StandingMonster* m = battle->PlaceMonster({centre.x + 1, centre.y});
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->rig, nullptr);
  battle->Frames(2);
  const eng::Vec2 before = m->transform().position();
  // One unit to the left of the hit point, so the push must point along positive x with no y part.
  const eng::Vec2 from = m->HitPointPosition() - eng::Vec2{1, 0};
  Kit::Push(m, from, 50);
  // Position is read before any frame runs, which would catch a push that moved the monster
  // directly. Velocity is read only after frames have let the force act.
  ExpectNear(m->transform().position(), before);  // the place is left to the physics step
  battle->Frames(2);
  EXPECT_GT(m->rig->velocity().x, 0) << "pushed away from the centre";
  EXPECT_NEAR(m->rig->velocity().y, 0, 1e-3);
  // From its own hit point there is no direction, so no push.
  StandingMonster* still = battle->PlaceMonster({centre.x - 1, centre.y + 1});
  ASSERT_NE(still, nullptr);
  battle->Frames(2);
  // The zero-length case: normalising it carelessly would give an invalid velocity, so the monster
  // must stay at rest.
  Kit::Push(still, still->HitPointPosition(), 50);
  battle->Frames(2);
  ExpectNear(still->rig->velocity(), {0, 0});
}

}  // namespace
}  // namespace Ombrel
