/*
 * Fires ice bolts in a stepped battle and checks their fan, the pieces and split bolts they throw
 * off, the statuses they leave and the carriage's cooldown. Tests write the family's attribute
 * fields first, because Bolt reads the pierce when it builds a context. Most shots are shown
 * directly with ShowShot; only the fan goes through a carriage. Tests that look at recorded shows
 * step with Run, while the status test steps the battle itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <typeindex>

#include "battle/families/entity_bullet_103.h"
#include "battle/families/entity_bullet_103_1.h"
#include "battle/families/entity_bullet_103_2.h"
#include "battle/families/entity_bullet_104.h"
#include "battle/families/entity_unit_103.h"
#include "battle/families/entity_unit_104.h"
#include "battle/kit/weapon_kit.h"
#include "battle/weapons/equip_attribute_103.h"
#include "framework/core/class_registry.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

using Testing::Turn;

class IceGunTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    if (HasFatalFailure()) return;
    ice = Attributes<EquipAttribute103>();
    ASSERT_NE(ice, nullptr);
    // Keeps chance out of the tests; the one that checks freezing sets it to 1, so there too the
    // result is fixed.
    ice->FreezeProbability = 0;
  }
  // An ice bolt context of attack 1 and the family's pierce.
  BallisticContextPtr Bolt(EnumEntity entity = EnumEntity::Bullet_103, int hits = -1) const {
    // A negative count means the family's pierce as it stands at this call, so BulletHitCount must
    // be set before Bolt is called.
    return battle->ShotContext(int(entity), 8, hits < 0 ? ice->BulletHitCount : hits);
  }
  EquipAttribute103* ice = nullptr;
};

// Type indexes are equal only for the very same class, so a name that resolved to a base class or
// a sibling would fail.
TEST_F(IceGunTest, EachNameOfTheIceAndElectricEquipmentMapsIsTheFamilysOwnClass) {
  struct Case {
    std::string name;
    std::type_index type;
  };
  const auto& units = EntityDataUnit::Equip2EntityUnit();
  const auto& shots = EntityDataBallisticObject::Equip2EntityBallistic();
  const std::vector<Case> cases = {
      {units.at(103), typeid(EntityUnit103)},
      {shots.at(EnumEntity::Bullet_103), typeid(EntityBullet103)},
      {shots.at(EnumEntity::Bullet_103_1), typeid(EntityBullet103_1)},
      {shots.at(EnumEntity::Bullet_103_2), typeid(EntityBullet103_2)},
      {units.at(104), typeid(EntityUnit104)},
      {shots.at(EnumEntity::Bullet_104), typeid(EntityBullet104)},
  };
  // The running game registered the classes at start-up.
  for (const Case& c : cases) EXPECT_EQ(fw::ClassRegistry::TypeOf(c.name), c.type) << c.name;
}

// The count is of bolts beyond the first: 0 gives one bolt and 2 gives three. A count of 3 still
// gives three, as the fan is capped.
TEST_F(IceGunTest, TheFanHasOneToThreeBoltsAtZeroPlusAndMinusTenDegrees) {
  const std::vector<std::vector<float>> expected = {{0}, {0, 10}, {0, 10, -10}, {0, 10, -10}};
  for (int count = 0; count <= 3; ++count)
    EXPECT_EQ(EntityUnit103::FanAngles(count), expected[count]) << count;

  auto* unit = battle->PlaceUnit<EntityUnit103>(battle->UnitStats(1),
                                                BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  ASSERT_NE(unit, nullptr);
  ice->BulletAreaCount = 2;
  const eng::Vec2 target = centre + eng::Vec2{1, 0};
  unit->CreateBallistic(Bolt(), centre, target);
  // Shorter than the 0.25 s at which the carriage's own clip would fire, so only the fan made
  // above is recorded.
  Run(0.2);
  std::vector<float> turns;
  for (const auto& s : ShowsOf("EntityBullet103")) {
    turns.push_back(Turn(target - centre, s.velocity));
    EXPECT_EQ(s.lastHitNum, ice->BulletHitCount);
    EXPECT_FLOAT_EQ(s.damage->damageRate.f, ice->BulletDamageRate());
  }
  // Sorting makes the check independent of the order in which the bolts were shown.
  std::sort(turns.begin(), turns.end());
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_NEAR(turns[0], -10, 1e-3);
  EXPECT_NEAR(turns[1], 0, 1e-3);
  EXPECT_NEAR(turns[2], 10, 1e-3);
}

// The bolt strikes three monsters in a row, yet the pieces come from the first strike alone: with
// a count of 2, a burst at each strike would show six. The second case shows the cap, where 5
// asked for gives 3.
TEST_F(IceGunTest, IcePiecesBurstOnlyAtTheFirstStrikeAndNeverHitTheirMonster) {
  struct Case {
    int icePieceCount, pieces;
  };
  for (Case c : {Case{2, 2}, Case{5, 3}}) {
    SCOPED_TRACE(c.icePieceCount);
    shows.clear();
    ice->IcePieceCount = c.icePieceCount;
    // Three hits carry the one bolt through all three monsters; it must be set before Bolt() below
    // reads it.
    ice->BulletHitCount = 3;
    StandingMonster* a = Monster({1.5f, 0});
    StandingMonster* b = Monster({2.5f, 0});
    StandingMonster* d = Monster({3.5f, 0});
    ASSERT_TRUE(a && b && d);
    // Where the bolt meets A (A is pushed on afterwards): A's hit point less the bolt's reach.
    const eng::Vec2 a0 = a->HitPointPosition();
    ASSERT_NE(battle->ShowShot<EntityBullet103>(Bolt(), centre, a0), nullptr);
    Run(2);
    const auto pieces = ShowsOf("EntityBullet103_1");
    EXPECT_EQ(pieces.size(), size_t(c.pieces));
    for (const auto& p : pieces) {
      EXPECT_NEAR(p.start.x, a0.x, 0.05);
      EXPECT_NEAR(p.start.y, a0.y, 0.05);
    }
    EXPECT_EQ(battle->HitTimes(a->Id()).size(), 1u)
        << "the pieces spare the monster they burst from";
    // One hit each is the bolt's own, so no piece struck the monsters behind either.
    EXPECT_EQ(battle->HitTimes(b->Id()).size(), 1u);
    EXPECT_EQ(battle->HitTimes(d->Id()).size(), 1u);
    // Clears the row before the next case puts new monsters at the same places; two frames then
    // let the battle take the change in.
    for (StandingMonster* m : {a, b, d}) battle->control()->HideEntity(m->Id());
    battle->control()->levelBattlingData.dicMonsters.clear();
    battle->Frames(2);
  }
}

// The splits leave at 45, 135, 215 and 305 degrees from the path, so the gaps are 90, 80, 90 and
// 100 degrees rather than even.
TEST_F(IceGunTest, TheBiggerBoltSplitsIntoFourOrdinaryBoltsDiagonalToItsPath) {
  ice->UpgradeBullet = true;
  StandingMonster* a = Monster({1.5f, 0});
  ASSERT_NE(a, nullptr);
  // Taken before the shot, so the turns are measured from the line the bolt was aimed along,
  // whatever the strike does to the monster.
  const eng::Vec2 aim = a->HitPointPosition() - centre;
  ASSERT_NE(battle->ShowShot<EntityBullet103_2>(Bolt(EnumEntity::Bullet_103_2, 1), centre,
                                                a->HitPointPosition()),
            nullptr);
  Run(0.5);
  const auto splits = ShowsOf("EntityBullet103");
  ASSERT_EQ(splits.size(), 4u);
  std::vector<float> turns;
  for (const auto& s : splits) {
    turns.push_back(Turn(aim, s.velocity));
    // The big bolt was given a single hit, but its splits carry the family's full pierce.
    EXPECT_EQ(s.lastHitNum, ice->BulletHitCount);
    EXPECT_NEAR(s.start.x, a->HitPointPosition().x, 1e-3);
  }
  std::sort(turns.begin(), turns.end());
  const std::vector<float> expected = {-145, -55, 45,
                                       135};  // 215 and 305 seen as turns of -145, -55
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(turns[i], expected[i], 1e-2);
  EXPECT_EQ(battle->HitTimes(a->Id()).size(), 1u) << "the split bolts spare the monster struck";
  EXPECT_EQ(Status(a, BuffTag::IceDamage103), nullptr);
}

// Strikes the same monster three times, half a second apart. With a limit of 2 the stacks go 1, 2,
// 2, while the freeze stays at one stack however often it is rolled.
TEST_F(IceGunTest, IceDamageStacksToItsLimitAndEachStrikeRefreshesItAndFreezeRollsEveryStrike) {
  ice->IceDamage = true;
  ice->IceDamageDuration = 3;
  ice->IceDamageOverlayLimit = 2;
  ice->FreezeProbability = 1;
  StandingMonster* a = Monster({1.5f, 0});
  ASSERT_NE(a, nullptr);
  for (int stacks : {1, 2, 2}) {
    // A single hit ends each bolt at this monster, so every pass adds exactly one strike.
    ASSERT_NE(battle->ShowShot<EntityBullet103>(Bolt(EnumEntity::Bullet_103, 1), centre,
                                                a->HitPointPosition()),
              nullptr);
    battle->Seconds(0.5);
    const Buff* status = Status(a, BuffTag::IceDamage103);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->overlayCount, stacks);
    EXPECT_EQ(status->overlayLimit, 2);
    // The status does its damage by itself once a second, at the ice damage rate and not the
    // bolt's.
    EXPECT_EQ(status->buffTriggerType, BuffTriggerType::Interval);
    EXPECT_FLOAT_EQ(status->intervalTriggerTime, 1);
    EXPECT_FLOAT_EQ(status->triggerDamageContext->damageRate.f, ice->IceDamageRate());
    const Buff* freeze = Status(a, BuffTag::Freeze103);
    ASSERT_NE(freeze, nullptr);
    EXPECT_EQ(freeze->overlayCount, 1);
  }
}

// The base cooldown is 1 s, so the rate is the duration itself and the animation runs at its
// inverse: 0.8 gives 0.8 s and 1 / 0.8 = 1.25.
TEST_F(IceGunTest, TheCooldownFollowsTheFamilyRateAndARateAtOrBelowZeroIsClamped) {
  auto* unit = battle->PlaceUnit<EntityUnit103>(battle->UnitStats(1),
                                                BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  ASSERT_NE(unit, nullptr);
  struct Case {
    float rate, duration, animation;
  };
  for (Case c : {Case{1, 1, 1}, Case{0.8f, 0.8f, 1.25f},
                 Case{0, Kit::kMinCooldownRate, 1 / Kit::kMinCooldownRate},
                 Case{-1, Kit::kMinCooldownRate, 1 / Kit::kMinCooldownRate}}) {
    // Written after the unit was placed: the getters must read the rate at each call and not keep
    // an earlier one.
    ice->BulletCDRate = c.rate;
    EXPECT_FLOAT_EQ(unit->GetRealizeAttackDuration(), c.duration) << c.rate;
    EXPECT_FLOAT_EQ(unit->GetAttackSpeedRate(), c.animation) << c.rate;
  }
}

}  // namespace
}  // namespace Ombrel
