/*
 * Fires rockets from one launcher into a staged battle and checks the damage, pushes, blasts and
 * lingering field that follow. The fixture holds the weapon's attributes and the launcher. A test
 * changes the attributes first, then places monsters, fires, runs the battle and reads the
 * results. Tests that go through several cases clear the recorded shows before firing, so that
 * blasts and fields are counted for the current case alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>

#include "battle/families/entity_bullet_105.h"
#include "battle/families/entity_unit_105.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_unit.h"
#include "battle/weapons/equip_attribute_105.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/core/class_registry.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

class RocketLauncherTest : public Testing::WeaponSuite {
 protected:
  // A fatal failure in the base SetUp only returns from that function, so it has to be checked
  // here before the battle is used. The fixed rate of 1.5 is the unit for the expected damage:
  // with attack 100, one application of it is 150.
  void SetUp() override {
    WeaponSuite::SetUp();
    if (HasFatalFailure()) return;
    rocket = Attributes<EquipAttribute105>();
    ASSERT_NE(rocket, nullptr);
    rocket->vBulletDamageRate.BaseValue = 1.5f;  // EV[0]
    launcher = battle->PlaceUnit<EntityUnit105>(battle->UnitStats(60),
                                                BattleFixture::WeaponSkeleton(60, 59));
    ASSERT_NE(launcher, nullptr);
  }
  // Fires a rocket of attack 100 through the carriage's own step, landing on target.
  void Fire(eng::Vec2 target) {
    // Attack 100 makes damage read as 100 times the summed rates. The shot starts one unit below
    // its target, so it has a direction to fly in whatever the target is.
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_105), 8);
    context->DamageContext->sourceAtk = BIorF(100.f);
    launcher->CreateBallistic(context, target - eng::Vec2{0, 1}, target);
  }
  // A monster of kTough health whose hit point stands at impact + offset (impact from the view's
  // centre), so rockets of attack 100 never kill it.
  static constexpr float kTough = 100000;
  StandingMonster* Tough(eng::Vec2 impact, eng::Vec2 offset) {
    return MonsterAt(impact + offset, kTough);
  }

  EquipAttribute105* rocket = nullptr;
  EntityUnit105* launcher = nullptr;
};

// Both maps give a class name, and the registry turns that name into a type. The test therefore
// fails if a name in a map and the name a class is registered under drift apart.
TEST_F(RocketLauncherTest, TheFamilyClassesStandUnderTheEquipmentMapsNames) {
  EXPECT_EQ(fw::ClassRegistry::TypeOf(EntityDataUnit::Equip2EntityUnit().at(105)),
            std::type_index(typeid(EntityUnit105)));
  EXPECT_EQ(fw::ClassRegistry::TypeOf(
                EntityDataBallisticObject::Equip2EntityBallistic().at(EnumEntity::Bullet_105)),
            std::type_index(typeid(EntityBullet105)));
}

TEST_F(RocketLauncherTest, TheCoreStrikesThePointTheBlastItsRadiusAndPushesOutFromTheCentre) {
  struct Case {
    eng::Vec2 offset;  // of the monster's hit point from the impact
    float rates;       // BulletDamageRate times taken
    bool pushed;
  };
  const float r = 1.5f;
  // The first two cases, at distance 0 and about 0.18, take core and blast together: 100 * 4.5 =
  // 450. Those at 0.5 and about 0.67 take the blast alone, 150. The last, at 1.05, lies just
  // beyond the blast's radius of 1 and takes nothing. The monster exactly at the centre is hit but
  // not pushed, because no direction leads away from the centre.
  for (Case c : {Case{{0, 0}, 3 * r, false},  // core 1.5 + 1.5 on top of 1.5, blast 1.5; no push
                 Case{{0.15f, 0.1f}, 3 * r, true}, Case{{0.5f, 0}, r, true},
                 Case{{-0.3f, -0.6f}, r, true}, Case{{0, 1.05f}, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    const eng::Vec2 impact{0, 0};
    StandingMonster* m = Tough(impact, c.offset);
    ASSERT_NE(m, nullptr);
    shows.clear();
    Fire(centre + impact);
    Run(1);
    EXPECT_NEAR(Damage(m), 100 * c.rates, 1e-2);
    const eng::Vec2 v = Speed(m);
    if (c.pushed) {
      EXPECT_GT(v.x * c.offset.x + v.y * c.offset.y, 0) << "pushed outward";
      EXPECT_NEAR(Testing::Turn(c.offset, v), 0, 1) << "straight away from the centre";
    } else {
      EXPECT_EQ(v.Length(), 0);
    }
    auto blasts = AreasOf(EnumEntity::Boom_105);
    // Fatal on purpose, since the lines below index the first blast.
    ASSERT_EQ(blasts.size(), 1u) << "the core hit has no visual";
    EXPECT_NEAR(blasts[0].radius, 1, 1e-6);
    EXPECT_TRUE(blasts[0].hitTrigger);
    Forget(m);
  }
}

TEST_F(RocketLauncherTest, CentreDamageRaisesOnlyTheCore) {
  // The bonus is added to the core's rates and not multiplied in, so the sum is 1.5 + 1.5 + 0.5
  // for the core plus 1.5 for the blast, which gives 500. The monster at 0.6 is reached by the
  // blast only and stays at 150.
  rocket->vCenterExtraDamageRate.RateValue += 0.5f;  // 10503
  StandingMonster* atPoint = Tough({0, 0}, {0, 0});
  StandingMonster* near = Tough({0, 0}, {0.6f, 0});
  ASSERT_TRUE(atPoint && near);
  // One rocket strikes both monsters, so the two readings come from the same shot.
  Fire(centre);
  Run(1);
  EXPECT_NEAR(Damage(atPoint), 100 * (1.5f + 1.5f + 0.5f + 1.5f), 1e-2);
  EXPECT_NEAR(Damage(near), 100 * 1.5f, 1e-2);
}

TEST_F(RocketLauncherTest, SmallBlastsLandWithinTheBlastAreaAndNeverPush) {
  rocket->ManySmallBoom = true;
  // Outside the main blast, within reach of small blasts near the rim.
  StandingMonster* outside = Tough({0, 0}, {1.15f, 0});
  ASSERT_NE(outside, nullptr);
  struct Case {
    float areaRate;  // 10504 widens the blast and the scatter with it
  };
  // The order matters: at rate 1 the monster at 1.15 is beyond the main blast, so its damage can
  // only come from small ones. At 1.4 the main blast would cover it and push it.
  for (Case c : {Case{1}, Case{1.4f}}) {
    SCOPED_TRACE(c.areaRate);
    rocket->vExplosionArea.RateValue = c.areaRate;
    shows.clear();
    float farthest = 0;
    // Small blasts are scattered, so several rockets are fired to give the spread check enough
    // samples: 8 rockets with 5 small blasts each make 40.
    for (int volley = 0; volley < 8; ++volley) {
      Fire(centre);
      Run(0.5);
    }
    Run(1);
    auto blasts = AreasOf(EnumEntity::Boom_105);
    int small = 0;
    for (const auto& b : blasts) {
      // The hit trigger tells the two kinds apart: the main blast has it, the small ones do not.
      if (b.hitTrigger) {
        EXPECT_NEAR(b.radius, c.areaRate, 1e-5) << "the main blast";
        EXPECT_NEAR(b.radiusPercent, c.areaRate, 1e-5);
        continue;
      }
      ++small;
      // The small radius stays 0.5 in both cases; the area rate widens only how far out they land.
      EXPECT_FLOAT_EQ(b.radius, 0.5f);
      EXPECT_FLOAT_EQ(b.radiusPercent, 0.5f) << "drawn at its own radius";
      EXPECT_NEAR(b.damage->damageRate.f, rocket->SmallBoomDamageRate(), 1e-6);
      const float d = (b.position - centre).Length();
      EXPECT_LE(d, c.areaRate + 1e-4);
      farthest = std::max(farthest, d);
    }
    EXPECT_EQ(small, 8 * 5);
    EXPECT_GT(farthest, 0.8f * c.areaRate) << "spread over the whole area";
    if (outside) {  // before the blast widens over it
      EXPECT_GT(Damage(outside), 0) << "a small blast reached it";
      EXPECT_EQ(Speed(outside).Length(), 0) << "small blasts never push";
      Forget(outside);
      outside = nullptr;
    }
  }
}

TEST_F(RocketLauncherTest, TheFieldHurtsAtOnceThenEachSecondForItsDuration) {
  struct Case {
    float extraSeconds;  // 10509
    float areaRate;      // 10510
    eng::Vec2 offset;
    int hits;
  };
  rocket->Nuclear = true;
  // Hits fall at 0, 1, 2 seconds and so on, but none at the very end: a duration of 5 gives 5 hits
  // and 7 gives 7. The field's radius is 2 times the area rate, so 2.3 is out of reach at rate 1
  // and inside at 1.25, where the radius is 2.5. Every offset is beyond the main blast, so the
  // damage counted is the field's alone.
  for (Case c : {Case{0, 1, {1.5f, 0}, 5}, Case{2, 1, {1.5f, 0}, 7}, Case{0, 1.25f, {0, -2.3f}, 5},
                 Case{0, 1, {0, -2.3f}, 0}}) {
    SCOPED_TRACE(testing::Message() << c.extraSeconds << " " << c.areaRate);
    rocket->NuclearDuration = 5 + c.extraSeconds;
    rocket->vNuclearArea.RateValue = c.areaRate;
    StandingMonster* m = Tough({0, 0}, c.offset);
    ASSERT_NE(m, nullptr);
    shows.clear();
    Fire(centre);
    // Eight seconds outlast the longest field of 7, so a hit too many would show up as well.
    const auto drops = RunNotingDrops(8, m);
    auto fields = AreasOf(EnumEntity::Trap_105);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_NEAR(fields[0].radius, 2 * c.areaRate, 1e-5);
    EXPECT_NEAR(fields[0].radiusPercent, c.areaRate, 1e-5);
    EXPECT_FALSE(fields[0].hitTrigger);
    EXPECT_NEAR(fields[0].damage->damageRate.f, rocket->NuclearDamageRate(), 1e-6);
    // Fatal on mismatch, because the loop below indexes the drops up to the expected count.
    ASSERT_EQ(int(drops.size()), c.hits);
    for (int i = 0; i < c.hits; ++i)
      EXPECT_NEAR(drops[i] - fields[0].time, i, 2.0 / 64)
          << "hit " << i << " at once, then each second";
    EXPECT_NEAR(Damage(m), 100 * rocket->NuclearDamageRate() * c.hits, 1e-2);
    Forget(m);
  }
}

TEST_F(RocketLauncherTest, TheFieldLoopsItsAttackClip) {
  rocket->Nuclear = true;
  Fire(centre);
  EntityTrap* field = NextField();
  ASSERT_NE(field, nullptr);
  // Each pointer on the way to the track is asserted before it is followed, so a missing skeleton
  // or an empty track fails the test and does not crash it.
  ASSERT_NE(field->trapSkeleton, nullptr);
  const eng::TrackEntry* track = field->trapSkeleton->animationState()->GetCurrent(0);
  ASSERT_NE(track, nullptr);
  EXPECT_EQ(track->animationName(), "attack");
  EXPECT_TRUE(track->loop);
}

}  // namespace
}  // namespace Ombrel
