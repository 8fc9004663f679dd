/*
 * Checks the rifle's fan of directions, its timed volleys, the sub bullets and blast that a strike
 * sets off, and its firing rate. Cases change the battle's rifle attributes, then fire through a
 * placed unit or show a bullet directly, and step the battle frame by frame. Watch notes shots as
 * they first appear, so their times, angles and damage can be judged after they are gone. No
 * monster stands in the cases that count a unit's volleys, so the unit adds no shots of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "battle/families/entity_bullet_100.h"
#include "battle/families/entity_bullet_100_1.h"
#include "battle/families/entity_unit_100.h"
#include "battle/kit/weapon_kit.h"
#include "battle/weapons/equip_attribute_100.h"
#include "battle/weapons/equip_attribute_class_dic.h"
#include "data/stores/combat/data_equip.h"
#include "engine/core/transform.h"
#include "support/battle_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Measured from the x axis, between -180 and 180 degrees; a zero vector gives 0.
float DegreesOf(eng::Vec2 v) { return float(std::atan2(v.y, v.x) * 180 / std::numbers::pi); }
// The signed turn, positive counter-clockwise. From 170 to -170 degrees the plain difference is
// -340, which the loop lifts to 20, the short way round.
float Turn(eng::Vec2 from, eng::Vec2 to) {
  float d = DegreesOf(to) - DegreesOf(from);
  while (d > 180) d -= 360;
  while (d < -180) d += 360;
  return d;
}

class RifleTest : public Testing::ParkedBattleTest {
 protected:
  void SetUp() override {
    ParkedBattleTest::SetUp();
    if (HasFatalFailure()) return;
    LevelControl* c = battle->control();
    // Built without a host, since the cases set the attributes by hand and pick no buffs.
    c->CurrentEquipsAttribute = CreateEquipAttributes(
        nullptr, [c](int id) -> const Data::EquipData* { return c->dataEquip->GetEquipData(id); });
    rifle = FindEquipAttribute<EquipAttribute100>(c->CurrentEquipsAttribute);
    ASSERT_NE(rifle, nullptr);
    centre = battle->ViewCentre();
  }
  // The set is cleared through the battle's control, so this has to come before the battle itself
  // is reset.
  void TearDown() override {
    battle->control()->CurrentEquipsAttribute.clear();
    battle.reset();
  }

  // A shot as first seen: the battle time, its start, velocity and damage context.
  struct Seen {
    double time;
    eng::Vec2 start, velocity;
    // Holding the pointer keeps the context alive after its shot is gone, so a later context
    // cannot turn up at the same address and spoil the count of distinct ones.
    DamageContextPtr damage;
  };
  // Every shown shot with logic T, by entity id, as first seen.
  template <class T>
  void Watch(std::map<int, Seen>& seen) const {
    // A known id is left alone, so time and velocity stay those of the first sighting. A shot that
    // comes and goes between two calls is missed, which is why the cases call this every frame.
    for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities())
      if (auto* shot = e ? dynamic_cast<T*>(e->Logic()) : nullptr;
          shot && shot->Available() && shot->Record())
        seen.try_emplace(shot->Id(), Seen{battle->now(), shot->Record()->StartPos, shot->velocity(),
                                          shot->Context()->DamageContext});
  }
  // A rifle unit of the test's own stats that fires nothing by itself (no monster stands).
  EntityUnit100* PlaceRifle(float cdBase = 1) {
    return battle->PlaceUnit<EntityUnit100>(battle->UnitStats(cdBase),
                                            BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  }

  // Points into the battle's current set, so units and bullets see a changed field when they next
  // read it. It must not be used once TearDown has cleared the set.
  EquipAttribute100* rifle = nullptr;
  eng::Vec2 centre{};
};

// The argument counts extra directions, so 0 still gives the straight shot and 2 gives three
// angles. The table ends after four, so 4 returns the same list as 3.
TEST_F(RifleTest, TheFanWidensWithEachExtraDirectionAndStopsAtTheTable) {
  const std::vector<std::vector<float>> expected = {
      {0}, {0, 10}, {0, 10, -10}, {0, 10, -10, 20}, {0, 10, -10, 20}};
  for (int count = 0; count <= 4; ++count)
    EXPECT_EQ(EntityUnit100::FanAngles(count), expected[count]) << count;
}

TEST_F(RifleTest, ThreeVolleysOfThreeDirectionsFireNineBulletsATenthOfASecondApart) {
  EntityUnit100* unit = PlaceRifle();
  ASSERT_NE(unit, nullptr);
  rifle->BulletCount = 3;
  // Two extra directions make three, fired in volleys at about 0, 0.1 and 0.2 seconds. The 64
  // frames watched cover a full second, long enough to show a volley too many.
  rifle->BulletAreaCount = 2;
  const eng::Vec2 start = centre, target = centre + eng::Vec2{1, 0};
  BallisticContextPtr context = battle->ShotContext();
  unit->CreateBallistic(context, start, target);
  std::map<int, Seen> seen;
  for (int i = 0; i < 64; ++i) {
    Watch<EntityBullet100>(seen);
    battle->Frame();
  }
  ASSERT_EQ(seen.size(), 9u);
  std::map<double, std::vector<float>> volleys;  // show time -> turns from the aim
  // The time can serve as an exact key because shots first seen in the same Watch call carry the
  // same clock value.
  for (auto& [id, shot] : seen) volleys[shot.time].push_back(Turn(target - start, shot.velocity));
  ASSERT_EQ(volleys.size(), 3u);
  double previous = -1;
  for (auto& [time, turns] : volleys) {
    ASSERT_EQ(turns.size(), 3u);
    // The ids do not promise an order of directions, so the turns are sorted before they are
    // compared.
    std::sort(turns.begin(), turns.end());
    EXPECT_NEAR(turns[0], -10, 1e-3);
    EXPECT_NEAR(turns[1], 0, 1e-3);
    EXPECT_NEAR(turns[2], 10, 1e-3);
    if (previous >= 0) {
      // Shots appear on whole frames, so a gap of 0.1 seconds, or 6.4 frames, comes out as 6 or 7.
      // One step of tolerance covers that.
      EXPECT_NEAR(time - previous, 0.1, BattleFixture::kStep + 1e-9);
    }
    previous = time;
  }
  // Each bullet has its own damage context, at the family's bullet rate.
  std::set<const DamageContext*> contexts;
  for (auto& [id, shot] : seen) {
    contexts.insert(shot.damage.get());
    EXPECT_FLOAT_EQ(shot.damage->damageRate.f, rifle->BulletDamageRate());
  }
  EXPECT_EQ(contexts.size(), 9u);
}

TEST_F(RifleTest, ASubBulletPairFliesFromTheStruckMonsterPastTheCentreAndNeverStrikesIt) {
  rifle->SubBulletCount = 2;
  StandingMonster* struck = battle->PlaceMonster({centre.x + 1.5f, centre.y});
  ASSERT_NE(struck, nullptr);
  const float full = struck->HealthValue();
  std::map<int, Seen> subs;
  ASSERT_NE(
      battle->ShowShot<EntityBullet100>(battle->ShotContext(), centre, struck->HitPointPosition()),
      nullptr);
  // The monster stands still, so this point also holds for the later moment of the strike.
  const eng::Vec2 p = struck->HitPointPosition();
  for (int i = 0; i < 64 * 2; ++i) {
    battle->Frame();
    Watch<EntityBullet100_1>(subs);
  }
  ASSERT_EQ(subs.size(), 2u);
  std::vector<float> turns;
  for (auto& [id, sub] : subs) {
    EXPECT_NEAR(sub.start.x, p.x, 1e-4);
    EXPECT_NEAR(sub.start.y, p.y, 1e-4);
    // The flight's turn from the straight line p -> -p.
    turns.push_back(Turn(eng::Vec2{-p.x, -p.y} - p, sub.velocity));
    EXPECT_FLOAT_EQ(sub.damage->damageRate.f, rifle->SubBulletDamageRate());
  }
  std::sort(turns.begin(), turns.end());
  // The targets -p turned by -5 and +5 degrees about the origin, seen from p.
  std::vector<float> expected;
  // The targets are turned about the origin but seen from p, which lies on the same circle. The 5
  // degrees therefore shrink to 2.5 in the flight, so comparing with 5 would be wrong.
  for (float a : {-5.f, 5.f})
    expected.push_back(Turn(eng::Vec2{-p.x, -p.y} - p, Kit::Rotate({-p.x, -p.y}, a) - p));
  std::sort(expected.begin(), expected.end());
  EXPECT_NEAR(turns[0], expected[0], 1e-3);
  EXPECT_NEAR(turns[1], expected[1], 1e-3);
  // The sub bullets start at the struck monster's own hit point, so a second hit time would mean
  // that one of them struck its source. A single hit of attack 1 takes exactly 1 off.
  EXPECT_EQ(battle->HitTimes(struck->Id()).size(), 1u) << "only the bullet struck it";
  EXPECT_EQ(struck->HealthValue(), full - 1);
}

TEST_F(RifleTest, AStrikeWithTheBlastBuffBlastsWhereTheBulletIsAtTheBlastRate) {
  rifle->HitBoom = true;
  StandingMonster* struck = battle->PlaceMonster({centre.x + 1.5f, centre.y});
  // One neighbour stands 0.3 units from the struck monster, within the blast, and the other 2.5
  // units away, beyond it.
  StandingMonster* near = battle->PlaceMonster({centre.x + 1.5f, centre.y + 0.3f});
  StandingMonster* far = battle->PlaceMonster({centre.x + 1.5f, centre.y + 2.5f});
  ASSERT_TRUE(struck && near && far);
  const float full = near->HealthValue();
  BallisticContextPtr context = battle->ShotContext();
  context->DamageContext->sourceAtk = BIorF(10.f);
  ASSERT_NE(battle->ShowShot<EntityBullet100>(context, centre, struck->HitPointPosition()),
            nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return near->HealthValue() < full; }, 64 * 2));
  // The blast's own copy of the bullet's damage at BoomDamageRate (0.3) of attack 10.
  EXPECT_FLOAT_EQ(near->HealthValue(), full - 3);
  EXPECT_FLOAT_EQ(struck->HealthValue(), full - 10 - 3) << "the struck monster is in the blast too";
  EXPECT_EQ(far->HealthValue(), full);
  // The blast lowers the rate on a copy. Were the context shared, this would read 0.3, and a later
  // hit of the bullet would be weakened too.
  EXPECT_FLOAT_EQ(context->DamageContext->damageRate.f, 1)
      << "the bullet's own damage is untouched";
}

// The rate divides the cooldown and multiplies the animation: 1 / 2 = 0.5 and 1.8 x 2 = 3.6. The
// unit is placed before the change, so it has to read the rate when asked.
TEST_F(RifleTest, ShootSpeedRateHalvesTheCooldownAndDoublesTheAnimation) {
  EntityUnit100* unit = PlaceRifle(1);
  ASSERT_NE(unit, nullptr);
  EXPECT_FLOAT_EQ(unit->GetRealizeAttackDuration(), 1);
  EXPECT_FLOAT_EQ(unit->GetAttackSpeedRate(), 1.8f);
  rifle->ShootSpeedRate = 2;
  EXPECT_FLOAT_EQ(unit->GetRealizeAttackDuration(), 0.5f);
  EXPECT_FLOAT_EQ(unit->GetAttackSpeedRate(), 3.6f);
}

TEST_F(RifleTest, AHiddenUnitDropsItsPendingVolleys) {
  EntityUnit100* unit = PlaceRifle();
  ASSERT_NE(unit, nullptr);
  rifle->BulletCount = 3;
  unit->CreateBallistic(battle->ShotContext(), centre, centre + eng::Vec2{1, 0});
  std::map<int, Seen> seen;
  // Stops as soon as the first volley is seen, while two more are still due about 0.1 and 0.2
  // seconds later.
  ASSERT_TRUE(battle->FramesUntil([&] {
    Watch<EntityBullet100>(seen);
    return !seen.empty();
  }));
  battle->control()->HideEntity(unit->Id());
  // A full second passes both due times. Since `seen` keeps the first bullet even after it is
  // gone, a count above 1 can come just from a volley that fired after the hide.
  for (int i = 0; i < 64; ++i) {
    battle->Frame();
    Watch<EntityBullet100>(seen);
  }
  EXPECT_EQ(seen.size(), 1u) << "only the first volley left";
}

TEST_F(RifleTest, TheSubBulletTableIsNeverReadPastItsEnd) {
  EXPECT_EQ(EntityBullet100::SubBulletAngles(2), (std::vector<float>{-5, 5}));
  // Six are asked for and the table holds four, so the list is cut to four angles. A count of 0
  // gives an empty list, with no straight shot as in the fan.
  EXPECT_EQ(EntityBullet100::SubBulletAngles(6), (std::vector<float>{-5, 5, -15, 15}));
  EXPECT_TRUE(EntityBullet100::SubBulletAngles(0).empty());
}

}  // namespace
}  // namespace Ombrel
