/*
 * Follows the drones of weapon family 110 through flight, cutting, knife throwing, hovering and
 * release of the carriage that launched them. Some tests show a drone directly from a shot
 * context, others place a carriage and let it attack. The family's attribute object is shared
 * state: tests set its fields as picked buffs would, and the shots and carriages read them.
 * Entities are tracked by serial number, because pooled objects can return under a new one. Times
 * are checked within a few frames, since events can fall only on frame steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/families/entity_bullet_110.h"
#include "battle/families/entity_unit_110.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/weapons/equip_attribute_110.h"
#include "data/stores/combat/data_equip.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/ageing_monster.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Also 2^-6, so adding frames together brings no rounding error.
constexpr double kFrame = 1.0 / 64;

// One drone followed from its show to its hide: where it was each frame and for how long.
struct DroneTrace {
  std::vector<eng::Vec2> positions;
  double shownAt = 0, life = 0;
  // False if the time limit ran out first. Tests assert it before they rely on the life, which
  // would otherwise be just the limit.
  bool ended = false;
};

class BladeDroneTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    // A fatal assertion leaves only the function it stands in, so a failure in the base set-up has
    // to be asked for before the battle is used.
    if (HasFatalFailure()) return;
    drone = Attributes<EquipAttribute110>();
    ASSERT_NE(drone, nullptr);
  }
  // A drone at start of the given speed, life and re-hit interval, homing on target (or none).
  EntityBullet110* Launch(const StandingMonster* target, float speed, float life, float interval,
                          eng::Vec2 start, int* serial = nullptr) {
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_110), speed);
    context->Duration = life;
    context->DamageInterval = interval;
    // -1 means no target. The drone then gets its start as its end point too.
    context->TargetMonsterEntityId = target ? target->Id() : -1;
    return battle->ShowShot<EntityBullet110>(context, start, start, serial);
  }
  // Frames until the drone of that serial is hidden (or the limit), its place kept each frame;
  // between(now) runs before each frame.
  DroneTrace Follow(int serial, double limit, const std::function<void()>& between = nullptr) {
    DroneTrace trace;
    // Life is measured from this call, so it equals the drone's whole life only when Follow comes
    // straight after the launch.
    trace.shownAt = battle->now();
    for (int i = 0; i < int(limit * 64); ++i) {
      if (!BattleFixture::IsShownOrLoading(serial)) {
        trace.ended = true;
        break;
      }
      // Looked up by serial on every frame instead of through a kept pointer, and only after the
      // check above that the serial is still there.
      auto* logic = GameEntry::Entity->GetEntity(serial)->Logic();
      trace.positions.push_back(static_cast<EntityBullet110*>(logic)->transform().position());
      if (between) between();
      Watch();
      battle->Frame();
    }
    trace.life = battle->now() - trace.shownAt;
    return trace;
  }
  // A drone carriage of cooldown cdBase whose drones live `life` seconds at `speed`.
  EntityUnit110* PlaceDroneUnit(float cdBase, float life, float speed) {
    // Gives the carriage the stats that its drones inherit, with a fixed re-hit interval of 0.3 s.
    // The skeleton fires its attack event at 0.25 s, which sets when a drone leaves.
    BattlingUnitPtr stats = battle->UnitStats(cdBase);
    stats->EquipData = battle->control()->dataEquip->GetEquipData(110);
    stats->EquipId = 110;
    stats->ProjectileDuration = life;
    stats->DamageInterval = 0.3f;
    stats->ProjectileSpeed = speed;
    stats->BallisticEntityId = int(EnumEntity::Bullet_110);
    return battle->PlaceUnit<EntityUnit110>(stats, BattleFixture::WeaponSkeleton(0.5f, 0.25f));
  }

  // Not owned here. Fields must be set before a launch when the drone reads them at its show.
  EquipAttribute110* drone = nullptr;
};

TEST_F(BladeDroneTest, ADroneHomesAtItsSpeedSitsOnTheHitPointAndCutsOncePerIntervalForItsLife) {
  StandingMonster* m = Monster({3, 0.5f});
  ASSERT_NE(m, nullptr);
  int serial = -1;
  ASSERT_NE(Launch(m, 2, 3, 0.5f, centre, &serial), nullptr);
  const DroneTrace trace = Follow(serial, 5);
  ASSERT_TRUE(trace.ended);
  EXPECT_NEAR(trace.life, 3, 2 * kFrame);

  const eng::Vec2 hitPoint = m->HitPointPosition();
  const float distance = eng::Vec2::Distance(trace.positions.front(), hitPoint);
  // Starts at one past the last frame to mean never, and the minimum below keeps the first frame
  // of contact.
  size_t arrived = trace.positions.size();
  for (size_t i = 1; i < trace.positions.size(); ++i) {
    const float step = eng::Vec2::Distance(trace.positions[i - 1], trace.positions[i]);
    if (eng::Vec2::Distance(trace.positions[i], hitPoint) < 1e-4f) {
      arrived = std::min(arrived, i);
      // A full step is 2/64 units. The last one may be shorter, since the drone stops on the point
      // instead of passing it.
      EXPECT_LT(step, 2 * kFrame + 1e-4) << "frame " << i;
    } else {
      EXPECT_NEAR(step, 2 * kFrame, 1e-4) << "frame " << i;
    }
  }
  ASSERT_LT(arrived, trace.positions.size()) << "never reached the hit point";
  EXPECT_NEAR(arrived * kFrame, distance / 2, 2 * kFrame);
  for (size_t i = arrived; i < trace.positions.size(); ++i)
    EXPECT_LT(eng::Vec2::Distance(trace.positions[i], hitPoint), 1e-4f) << "left it at " << i;

  const auto hits = battle->HitTimes(m->Id());
  ASSERT_GE(hits.size(), 4u);
  for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.5, 1.5 * kFrame);
  // With 0.5 s between cuts, the last one must fall within the final interval of the 3 s life. An
  // earlier last cut would mean the drone stopped working before it vanished.
  EXPECT_GT(hits.back(), trace.shownAt + 3 - 0.5 - 2 * kFrame) << "cuts until its time is up";
}

TEST_F(BladeDroneTest, WhenItsMonsterDiesItTurnsOnAnotherAndWithNoneLeftItStaysUntilItsTimeIsUp) {
  StandingMonster* a = Monster({2, 0});
  StandingMonster* b = Monster({-2, 1.5f});
  ASSERT_TRUE(a && b);
  // The id and the hit point are copied now, because both are needed after this monster has been
  // removed.
  const int bId = b->Id();
  const eng::Vec2 bPoint = b->HitPointPosition();
  int serial = -1;
  EntityBullet110* shot = Launch(a, 2, 6, 0.3f, centre, &serial);
  ASSERT_NE(shot, nullptr);
  const double shownAt = battle->now();
  // At 2 units a second this is about 0.8 units of flight, enough to show the direction while the
  // first monster is still ahead.
  battle->Seconds(0.4);
  EXPECT_GT(shot->transform().position().x, centre.x + 0.5f) << "on its way to the first";
  LevelControl* c = battle->control();
  c->RemoveMonster(a->Id());
  battle->Seconds(0.5);
  EXPECT_EQ(shot->Context()->TargetMonsterEntityId, bId) << "re-locked on the one left";
  // Together with the half second before, this allows 6 units of travel, enough to turn round and
  // reach the second monster.
  battle->Seconds(2.5);
  ASSERT_LT(eng::Vec2::Distance(shot->transform().position(), bPoint), 1e-4f) << "sits on it";
  c->RemoveMonster(bId);
  const DroneTrace trace = Follow(serial, 5);
  ASSERT_TRUE(trace.ended);
  // Measured from the launch, because the trace began about 3.4 s into the flight.
  EXPECT_NEAR(battle->now() - shownAt, 6, 2 * kFrame) << "lives its whole time";
  for (eng::Vec2 p : trace.positions) EXPECT_LT(eng::Vec2::Distance(p, bPoint), 1e-4f);
}

TEST_F(BladeDroneTest, KnivesFlyEveryIntervalEachTurnedThirtyDegreesCounterClockwiseFromUp) {
  // Set before the launch, so that the first knife can leave on the drone's first frame.
  drone->CreateKnife = true;
  int serial = -1;
  // No monster: the drone stands, throwing from one place.
  ASSERT_NE(Launch(nullptr, 2, 2.45f, 0.3f, centre, &serial), nullptr);
  shows.clear();
  const DroneTrace trace = Follow(serial, 3);
  ASSERT_TRUE(trace.ended);
  Run(0.1);
  const auto knives = ShowsOf("EntityPublicBallisticLogicBase");
  // 0.2 s is 12.8 frames, so a gap takes 13. Twelve gaps make 156 frames or 2.4375 s, just inside
  // the life of 2.45 s, and a fourteenth knife would come too late.
  ASSERT_EQ(knives.size(), 13u) << "at 0, 0.2, ... 2.4 s";
  for (size_t i = 0; i < knives.size(); ++i) {
    SCOPED_TRACE(i);
    // The thirteenth knife has turned a full 360 degrees and points up again. The remainder below
    // keeps an angle just under 360 from counting as far from 0.
    const float expected = float((30 * i) % 360);
    const float turn = Testing::Turn({0, 1}, knives[i].velocity);
    EXPECT_NEAR(std::remainder(turn - expected, 360.f), 0, 0.01f);
    EXPECT_LT(eng::Vec2::Distance(knives[i].start, trace.positions.front()), 1e-4f);
    // The countdown restarts at the interval: each gap is the interval rounded up to frames.
    if (i > 0) {
      EXPECT_NEAR(knives[i].time - knives[i - 1].time, 0.2, 1.5 * kFrame);
    }
    EXPECT_FLOAT_EQ(knives[i].damage->damageRate.f, drone->KnifeDamageRate());
    EXPECT_EQ(knives[i].lastHitNum, 1) << "the drone's own";
  }
  EXPECT_NEAR(knives[0].time, trace.shownAt, 1.5 * kFrame) << "the first on the first frame";
}

TEST_F(BladeDroneTest, HoveringReleasesTheCarriageOnceSoItLaunchesAgainWhileTheOldDroneHovers) {
  struct Case {
    float hanging;  // 11008's BV[0], 0 without the buff
  };
  for (Case row : {Case{0}, Case{1.5f}}) {
    SCOPED_TRACE(row.hanging);
    // Both the flag and the time are set on every pass, so the second row does not depend on what
    // the first left.
    drone->EndHanging = row.hanging > 0;
    drone->HangingDuration = row.hanging;
    StandingMonster* m = Monster({3, 2});
    ASSERT_NE(m, nullptr);
    // Cooldown 1 s, drones of 1 s at 2 units/s: the first drone comes at the attack's event
    // (0.25 s), the carriage cools from its release and the next attack comes 2 s after the last.
    EntityUnit110* unit = PlaceDroneUnit(1, 1, 2);
    ASSERT_NE(unit, nullptr);
    shows.clear();
    std::map<int, std::vector<eng::Vec2>> places;  // drone serial -> its place each frame
    std::map<int, double> endedAt;
    // Launches 2 s apart fall near 0.25, 2.25 and 4.25 s, so 5.5 s of frames sees exactly three.
    for (int i = 0; i < int(5.5 * 64); ++i) {
      Watch();
      for (auto& [id, seen] : shows) {
        // Skips shows of other kinds and drones whose end is already noted, which keeps the first
        // end time.
        if (seen.logicClass != "EntityBullet110" || endedAt.count(id)) continue;
        if (!BattleFixture::IsShownOrLoading(id)) {
          endedAt[id] = battle->now();
          continue;
        }
        places[id].push_back(GameEntry::Entity->GetEntity(id)->Logic()->transform().position());
      }
      battle->Frame();
    }
    const auto drones = ShowsOf("EntityBullet110");
    ASSERT_EQ(drones.size(), 3u);
    for (size_t i = 1; i < drones.size(); ++i)
      EXPECT_NEAR(drones[i].time - drones[i - 1].time, 2, 3 * kFrame) << "launch " << i;
    ASSERT_TRUE(endedAt.count(drones[0].id));
    const double life = endedAt[drones[0].id] - drones[0].time;
    EXPECT_NEAR(life, 1 + row.hanging, 3 * kFrame);
    // Checks both directions. Without the buff the first drone lives 1 s and is gone before the
    // next leaves at 2 s, and with it the life is 2.5 s and the two overlap.
    EXPECT_EQ(endedAt[drones[0].id] > drones[1].time, row.hanging > 0)
        << "the old drone still hovers when the next leaves";
    // In its last HangingDuration the first drone stands where it was.
    const auto& first = places[drones[0].id];
    // 1.5 s is 96 frames, less 2 of slack around the moment the hover starts. For a hover of 0 the
    // unsigned subtraction wraps round, and the test on hanging in the loop condition keeps the
    // body from running.
    const size_t hoverFrames = size_t(row.hanging * 64) - 2;
    for (size_t i = first.size() - hoverFrames; row.hanging > 0 && i < first.size(); ++i)
      EXPECT_LT(eng::Vec2::Distance(first[i], first.back()), 1e-4f) << "frame " << i;
    // The next row places its own carriage and monster, so these must be gone or their drones
    // would be counted with it.
    battle->control()->HideEntity(unit->Id());
    battle->control()->RemoveMonster(m->Id());
    battle->Frames(4);
  }
}

TEST_F(BladeDroneTest, TheLaunchSetsLifeSpeedAndDamageFromTheFamily) {
  EntityUnit110* unit = PlaceDroneUnit(60, 4, 6);
  ASSERT_NE(unit, nullptr);
  struct Case {
    float durationRate, speedRate, hanging;
    float life, speed;
  };
  // Hanging time is added after the rate: 4 * 1.25 + 2 = 7, whereas scaling the sum would give
  // 7.5. Speed is 6 * 1.2 = 7.2.
  for (Case row : {Case{1, 1, 0, 4, 6}, Case{1.25f, 1.2f, 2, 7, 7.2f}}) {
    drone->BulletDurationRate = row.durationRate;
    drone->BulletSpeedRate = row.speedRate;
    drone->HangingDuration = row.hanging;
    drone->vBulletDamageRate.RateValue = row.speedRate;
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_110), 6);
    context->Duration = 4;
    // Called directly instead of waiting for an attack. The launch changes the context in place,
    // so the results are read from the same object.
    unit->CreateBallistic(context, centre, centre + eng::Vec2{0, 1});
    EXPECT_FLOAT_EQ(context->Duration, row.life);
    EXPECT_FLOAT_EQ(context->BulletSpeed, row.speed);
    EXPECT_FLOAT_EQ(context->DamageContext->damageRate.f, drone->BulletDamageRate());
  }
}

TEST_F(BladeDroneTest, SizeSkinAndSecondBladeAreFixedWhenTheDroneIsShown) {
  struct Case {
    const char* name;
    float size;
    bool burn, extraBlade;
    float bladeSize;
    const char* skin;
  };
  const Case cases[] = {
      {"plain", 1, false, false, 1, "01"},
      {"bigger (11004)", 1.2f, false, false, 1, "01"},
      {"burning (11009)", 1, true, false, 1, "02"},
      {"second blade (11007, 11011)", 1, false, true, 1.3f, "01"},
      {"burning second blade", 1, true, true, 1, "02"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    drone->BulletSizeRate = row.size;
    drone->Burn = row.burn;
    drone->ExtraBlade = row.extraBlade;
    drone->BladeSizeRate = row.bladeSize;
    // No target and no speed: the drone just stands while its looks are checked.
    EntityBullet110* shot = Launch(nullptr, 0, 1, 0.3f, centre);
    ASSERT_NE(shot, nullptr);
    // Buffs picked while it flies do not change it.
    drone->BulletSizeRate = 2;
    drone->Burn = !row.burn;
    drone->ExtraBlade = !row.extraBlade;
    drone->BladeSizeRate = 2;
    battle->Frames(2);
    EXPECT_FLOAT_EQ(shot->transform().localScale().x, row.size);
    ASSERT_TRUE(shot->skeletonAnimation && shot->skeletonAnimation->skeleton());
    ASSERT_NE(shot->skeletonAnimation->skeleton()->skin(), nullptr);
    EXPECT_EQ(shot->skeletonAnimation->skeleton()->skin()->name, row.skin);
    ASSERT_NE(shot->subBullet, nullptr);
    // The second blade is part of the drone and is switched on or off, so it exists in every row.
    EXPECT_EQ(shot->subBullet->gameObject().activeSelf(), row.extraBlade);
    if (row.extraBlade) {
      EXPECT_FLOAT_EQ(shot->subBullet->localScale().x, row.bladeSize);
      auto* blade = shot->subBullet->gameObject().GetComponent<eng::SkeletonAnimation>();
      ASSERT_TRUE(blade && blade->skeleton() && blade->skeleton()->skin());
      EXPECT_EQ(blade->skeleton()->skin()->name, row.skin)
          << "the second blade burns with the first";
    }
    battle->control()->HideEntity(shot->Id());
    battle->Frames(2);
  }
}

TEST_F(BladeDroneTest, ACutStunsBurnsSlowsAndWeakensWithTheFamilysDurations) {
  drone->Stun = true;
  drone->StunDuration = 0.5f;
  drone->Burn = true;
  drone->BurnDuration = 3;
  drone->ReduceSpeed = true;
  drone->ReduceSpeedDuration = 2;
  drone->ReduceSpeedRate = 0.3f;
  drone->IncreaseDamage = true;
  drone->IncreaseDamageDuration = 3;
  drone->IncreaseDamageRate = 0.15f;
  auto* m = battle->PlaceMonster<Testing::AgeingMonster>(centre + eng::Vec2{1, 0});
  ASSERT_NE(m, nullptr);
  // The drone starts on the hit point, and its 5 s interval is far longer than its 0.2 s life. It
  // therefore cuts once, and the statuses come from a single hit.
  EntityBullet110* shot = Launch(m, 20, 0.2f, 5, m->HitPointPosition());
  ASSERT_NE(shot, nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return !battle->HitTimes(m->Id()).empty(); }, 16));
  battle->Frame();
  for (auto [tag, duration] : {std::pair{BuffTag::Stun, 0.5f},
                               {BuffTag::Burn11009, 3.f},
                               {BuffTag::SlowDown11010, 2.f},
                               {BuffTag::DamageIncrease11012, 3.f}}) {
    const Buff* status = Status(m, tag);
    ASSERT_NE(status, nullptr) << int(tag);
    EXPECT_NEAR(status->duration, duration, 3.0 / 64) << int(tag);
    // A limit of 1 means that these statuses do not pile up with repeated cuts.
    EXPECT_EQ(status->overlayLimit, 1);
  }
  // A 0.3 slowdown leaves 1 - 0.3 = 0.7 of the speed.
  EXPECT_NEAR(m->Battling()->MoveSpeedRate, 0.7f, 1e-5);
  // The burn ticks once a second at half the cut's rate (the cut dealt rate 1).
  const size_t cuts = battle->HitTimes(m->Id()).size();
  const float before = m->HealthValue();
  // Just over a second, so one burn tick falls inside. The unchanged hit count shows that the lost
  // health did not come from another cut.
  battle->Seconds(1.05);
  EXPECT_EQ(battle->HitTimes(m->Id()).size(), cuts) << "the drone is gone";
  EXPECT_GT(before - m->HealthValue(), 0) << "the burn ticked";
}

TEST_F(BladeDroneTest, ADroneOfAHiddenCarriageNeverEndsTheDroneOfTheCarriageShownInItsPlace) {
  ASSERT_NE(Monster({3, 2}), nullptr);
  EntityUnit110* first = PlaceDroneUnit(1, 2, 0.5f);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(battle->FramesUntil([&] { return first->IsInAttack(); }, 64 * 2));
  const int firstSerial = first->Id();
  // The carriage goes while its drone is out, leaving a drone whose launcher no longer exists
  // under that serial.
  battle->control()->HideEntity(firstSerial);
  battle->Frames(2);
  // The pool may give the same object to the next carriage: the old drone must not take it for
  // its own.
  EntityUnit110* second = PlaceDroneUnit(1, 6, 0.5f);
  ASSERT_NE(second, nullptr);
  // If the pool hands back the same object, the pointers are equal and the serial alone tells the
  // two carriages apart.
  ASSERT_NE(second->Id(), firstSerial);
  ASSERT_TRUE(battle->FramesUntil([&] { return second->IsInAttack(); }, 64 * 2));
  // The first carriage's drone lives 2 s and the second's 6 s, so at this point an end wrongly
  // credited to the second carriage would have released it early.
  battle->Seconds(2.5);  // the first drone has ended
  EXPECT_TRUE(second->IsInAttack()) << "the second carriage's drone is still out";
  // The cooldown waits for the carriage's own drone, so it must still be held back.
  EXPECT_FALSE(second->CanStartCDCountdown());
}

}  // namespace
}  // namespace Ombrel
