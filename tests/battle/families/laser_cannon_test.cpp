/*
 * Opens laser beams from a carriage in a stepped battle and checks how long they last, how often
 * they hit, how they follow the muzzle and what the upgrades add. Carriage puts the beam's
 * duration and interval into the unit's stats, and Shot passes those stats on to the beam.
 * HeldCarriage stops the unit from firing by itself, so the beam from Open is the only one.
 * Upgrades are set before a beam opens, because its entity and duration are already settled when
 * Open returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/families/entity_bullet_107.h"
#include "battle/families/entity_unit_107.h"
#include "battle/kit/weapon_kit.h"
#include "battle/weapons/equip_attribute_107.h"
#include "engine/core/transform.h"
#include "framework/sound/sound_manager.h"
#include "support/weapon_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::SeenShow;
using Testing::StandingMonster;

// One step of the battle. Beams open, hit and end only on a step, so times are compared with a
// margin of two.
constexpr float kFrame = BattleFixture::kStep;

class LaserCannonTest : public Testing::WeaponSuite {
 protected:
  void SetUp() override {
    WeaponSuite::SetUp();
    if (HasFatalFailure()) return;
    laser = Attributes<EquipAttribute107>();
    ASSERT_NE(laser, nullptr);
  }
  // A laser carriage at the view's centre: beams of `duration` seconds hitting every `interval`,
  // a cooldown of cd seconds, an attack clip of 0.5 s firing at 0.25 s.
  EntityUnit107* Carriage(float duration = 1, float interval = 0.25f, float cd = 1) {
    BattlingUnitPtr stats = battle->UnitStats(cd);
    // The plain beam; with the high-energy upgrade the carriage opens a different entity in its
    // place, as the push test checks.
    stats->BallisticEntityId = int(EnumEntity::Bullet_107);
    stats->ProjectileDuration = duration;
    stats->DamageInterval = interval;
    auto* unit =
        battle->PlaceUnit<EntityUnit107>(stats, BattleFixture::WeaponSkeleton(0.5f, 0.25f));
    // A failed placement is passed on as null, and each test asserts the result before using it.
    if (unit) unit->transform().SetPosition(centre);
    return unit;
  }
  // A carriage that opens only the beams the test opens (its own cooldown never runs out).
  EntityUnit107* HeldCarriage(float duration = 1, float interval = 0.25f) {
    EntityUnit107* unit = Carriage(duration, interval);
    if (unit) unit->atkDuration = 1e6f;
    return unit;
  }
  // The unit's shot context, of attack 1 and no crits.
  static BallisticContextPtr Shot(EntityUnitLogicBase* unit) {
    return std::make_shared<BallisticContext>(unit, *unit->Battling(), BattleFixture::Damage(1),
                                              BulletFlyType::Normal, -1, 1);
  }
  // Opens a beam from the unit's muzzle at target and waits for its show.
  EntityBullet107* Open(EntityUnit107* unit, eng::Vec2 target) {
    unit->CreateBallistic(Shot(unit), unit->GetBulletStartPos(), target);
    // The beam is not there when CreateBallistic returns, so this waits up to eight frames. If
    // none comes, the cast below gives null and the caller's assertion reports it.
    battle->FramesUntil([&] { return unit->CurrentBullet() != nullptr; }, 8);
    return dynamic_cast<EntityBullet107*>(unit->CurrentBullet());
  }
  // How far the beam points off its aim at the record's target, in degrees counter-clockwise.
  static float OffAim(const EntityBullet107& beam) {
    // Turns the line between the beam's two end points by the beam's rotation and compares it with
    // the direction from where the beam is now to its target. A negative result means it points
    // clockwise of its aim. Measuring from the present position keeps this right while the
    // carriage moves.
    eng::Vec2 axis = beam.endPoint->localPosition() - beam.startPoint->localPosition();
    eng::Vec2 now = Kit::Rotate(axis, beam.transform().localRotation());
    return Testing::Turn(beam.Record()->TargetPos - beam.transform().position(), now);
  }
  std::vector<SeenShow> Beams() const {
    auto beams = ShowsOf("EntityBullet107");
    // By time of showing, so that index 0 is the first beam opened.
    std::sort(beams.begin(), beams.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return beams;
  }
  EquipAttribute107* laser = nullptr;
};

// Extra hits lengthen the beam by one interval each, then the rate scales the whole: (1 + 2 *
// 0.25) * 0.5 = 0.75 s for the last case.
struct DurationCase {
  const char* name;
  int extraHitCount;
  float extraHitRate;
  float expected;
};
// GoogleTest finds this by argument type, so it must stay in the struct's namespace; failures then
// show the case's name instead of its raw bytes.
void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

class LaserCannonDurationTest : public LaserCannonTest,
                                public ::testing::WithParamInterface<DurationCase> {};

TEST_P(LaserCannonDurationTest, TheBeamLastsItsBuffedDuration) {
  const DurationCase& c = GetParam();
  laser->ExtraHitCount = c.extraHitCount;
  laser->ExtraHitRate = c.extraHitRate;
  EntityUnit107* unit = HeldCarriage(1, 0.25f);
  ASSERT_NE(unit, nullptr);
  EntityBullet107* beam = Open(unit, centre + eng::Vec2{0, 4});
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->Context()->Duration, c.expected);
  // Kept aside because the beam goes away during the wait; past this point only the number is
  // used, not the pointer.
  const int serial = beam->Id();
  const double shown = battle->now();
  ASSERT_TRUE(battle->FramesUntil([&] { return !BattleFixture::IsShownOrLoading(serial); }));
  EXPECT_NEAR(battle->now() - shown, c.expected, 2 * kFrame);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Durations, LaserCannonDurationTest,
                         ::testing::Values(DurationCase{"Plain", 0, 1, 1},
                                           DurationCase{"TwoExtraHits", 2, 1, 1.5f},
                                           DurationCase{"TwoExtraHitsAtHalfRate", 2, 0.5f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the carriage fires on its own. The cooldown runs only after a beam has ended, so beams
// start 1.5 + 1 = 2.5 s apart, and each has a hum of its own.
TEST_F(LaserCannonTest, BeamsOpenOncePerBeamAndCooldownAndTheHumStopsAtEachEnd) {
  StandingMonster* m = Monster({0, 3});
  ASSERT_NE(m, nullptr);
  EntityUnit107* unit = Carriage(1.5f, 0.25f, 1);
  ASSERT_NE(unit, nullptr);
  std::vector<std::optional<int>> hums;
  for (int i = 0; i < 64 * 6; ++i) {
    // This loop steps the battle by hand, so it must also do the watching that Beams() relies on
    // below.
    Watch();
    battle->Frame();
    // Adds an id only when it differs from the last one, so the list ends with one entry for each
    // hum started.
    if (unit->bulletSoundSid && (hums.empty() || hums.back() != unit->bulletSoundSid))
      hums.push_back(unit->bulletSoundSid);
    // Between beams the latest hum must have no playing agent left; before the first beam there is
    // nothing to look up.
    if (!unit->IsInAttack() && !hums.empty()) {
      auto& sound = fw::ModuleRegistry::Get<fw::SoundManager>();
      EXPECT_EQ(sound.GetPlayingAgent(*hums.back()), nullptr) << "the hum outlived its beam";
    }
  }
  const auto beams = Beams();
  ASSERT_GE(beams.size(), 2u);
  EXPECT_EQ(beams[0].entity, int(EnumEntity::Bullet_107));
  EXPECT_NEAR(beams[0].hiddenAt - beams[0].time, 1.5, 2 * kFrame);
  EXPECT_NEAR(beams[1].time - beams[0].time, 1.5 + 1, 2 * kFrame);
  EXPECT_EQ(hums.size(), beams.size());
}

// A beam of 1.5 s with a hit every 0.25 s makes six hits, and at attack 1 the damage is six times
// the beam's rate.
TEST_F(LaserCannonTest, AMonsterInTheBeamIsHitOncePerDamageInterval) {
  EntityUnit107* unit = HeldCarriage(1.5f, 0.25f);
  ASSERT_NE(unit, nullptr);
  StandingMonster* m = Monster({0, 2});
  ASSERT_NE(m, nullptr);
  ASSERT_NE(Open(unit, m->HitPointPosition()), nullptr);
  // Longer than the beam, so a seventh hit, if there were one, would be counted.
  battle->Seconds(2);
  const auto hits = battle->HitTimes(m->Id());
  ASSERT_EQ(hits.size(), 6u);
  for (size_t i = 1; i < hits.size(); ++i) {
    // A hit may come up to two frames late but not early; 1e-9 covers only rounding in the
    // subtraction.
    EXPECT_GE(hits[i] - hits[i - 1], 0.25 - 1e-9);
    EXPECT_LE(hits[i] - hits[i - 1], 0.25 + 2 * kFrame);
  }
  EXPECT_FLOAT_EQ(Damage(m), 6 * laser->BulletDamageRate());
}

TEST_F(LaserCannonTest, OnAMovingTrainTheBeamStaysOnTheMuzzleAndOnItsFirstTargetPoint) {
  // Two seconds, so the beam is still open after the 64 frames of the loop.
  EntityUnit107* unit = HeldCarriage(2);
  ASSERT_NE(unit, nullptr);
  const eng::Vec2 target = centre + eng::Vec2{1, 4};
  EntityBullet107* beam = Open(unit, target);
  ASSERT_NE(beam, nullptr);
  // The weapon keeps turning towards its aim as the train moves; the beam follows the muzzle
  // within the muzzle's own move of the frame (the unit may turn its weapon after the beam's step).
  unit->targetAtkPos = target;
  float worstLag = 0, worstTurn = 0;
  eng::Vec2 muzzle = unit->GetBulletStartPos();
  for (int i = 0; i < 64; ++i) {
    unit->transform().SetPosition(unit->transform().position() + eng::Vec2{0.03f, -0.01f});
    battle->Frame();
    const eng::Vec2 now = unit->GetBulletStartPos();
    const float gap = (beam->transform().position() - now).Length();
    // Takes the muzzle's own move in this frame off the gap, so a beam still at the last frame's
    // muzzle counts as no lag. A beam that fell behind by more each frame would exceed the limit.
    worstLag = std::max(worstLag, gap - (now - muzzle).Length());
    muzzle = now;
    worstTurn = std::max(worstTurn, std::abs(OffAim(*beam)));
  }
  EXPECT_TRUE(unit->IsCurrentBullet(beam->Id()));
  // Compared exactly: the target is the point given at the start and must not shift with the
  // train.
  EXPECT_EQ(beam->Record()->TargetPos.x, target.x);
  EXPECT_EQ(beam->Record()->TargetPos.y, target.y);
  EXPECT_LT(worstLag, 1e-3f);
  EXPECT_LT(worstTurn, 0.5f);
}

// The beam turns 60 degrees a second and reverses past 30 on either side. From the aim it reaches
// one side after about 0.5 s and the other after about 1.5 s, so three seconds show both.
TEST_F(LaserCannonTest, ASweepStartsClockwiseAndStaysWithinThirtyDegreesAndOneFramesTurn) {
  laser->SweepRay = true;
  EntityUnit107* unit = HeldCarriage(4);
  ASSERT_NE(unit, nullptr);
  EntityBullet107* beam = Open(unit, centre + eng::Vec2{0, 5});
  ASSERT_NE(beam, nullptr);
  // One more step, so that the sweep has moved off the aim before its direction is read.
  battle->Frame();
  EXPECT_LT(OffAim(*beam), 0) << "the sweep starts clockwise";
  float widest = 0, leftmost = 0, rightmost = 0;
  for (int i = 0; i < 64 * 3; ++i) {
    battle->Frame();
    const float off = OffAim(*beam);
    widest = std::max(widest, std::abs(off));
    leftmost = std::max(leftmost, off);
    rightmost = std::min(rightmost, off);
  }
  // The turn-back may come one step after the limit is passed, so one frame's turn is allowed on
  // top of the 30 degrees.
  EXPECT_LE(widest, 30 + 60 * kFrame + 0.01f);
  EXPECT_GT(leftmost, 29.f) << "it turns back across the aim to the other side";
  EXPECT_LT(rightmost, -29.f);
}

// Four rays at 0, 1 and 2 s make twelve; the beam is over at 2.5 s, before a fourth set. Rays last
// 0.5 s and their ends must leave the beam running.
TEST_F(LaserCannonTest, SideRaysComeFourAtATimeOnceASecondAtTheirRateAndTheBeamLastsOn) {
  laser->SplitRay = true;
  EntityUnit107* unit = HeldCarriage(2.5f);
  ASSERT_NE(unit, nullptr);
  shows.clear();
  // Not through Open, which would step frames before Run begins to record and could miss the first
  // rays.
  unit->CreateBallistic(Shot(unit), unit->GetBulletStartPos(), centre + eng::Vec2{0, 5});
  Run(3);
  const auto beams = Beams();
  ASSERT_EQ(beams.size(), 1u);
  EXPECT_NEAR(beams[0].hiddenAt - beams[0].time, 2.5, 2 * kFrame) << "a ray's end ended the beam";
  // The rays are shown as the plain base class, so this name picks them out and leaves the beam
  // aside.
  auto rays = ShowsOf("EntityContinuedBallisticLogicBase");
  ASSERT_EQ(rays.size(), 12u);  // at 0, 1 and 2 s
  std::sort(rays.begin(), rays.end(), [](auto& a, auto& b) { return a.time < b.time; });
  for (size_t i = 0; i < rays.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rays[i].entity, int(EnumEntity::Bullet_107_1));
    // Whole-number division on purpose: rays 0 to 3 belong to second 0, 4 to 7 to second 1 and 8
    // to 11 to second 2.
    EXPECT_NEAR(rays[i].time - beams[0].time, double(i / 4), 2 * kFrame);
    EXPECT_NEAR(rays[i].hiddenAt - rays[i].time, 0.5, 2 * kFrame);
    EXPECT_FLOAT_EQ(rays[i].damage->damageRate.f, laser->SplitRayDamageRate());
    // Measured at the ray's start, between the way to the beam's target and the ray's own way: at
    // most 60 degrees to either side.
    EXPECT_LE(
        std::abs(Testing::Turn(beams[0].target - rays[i].start, rays[i].target - rays[i].start)),
        60.01f);
  }
}

TEST_F(LaserCannonTest, ASideRayStandsAlongItsDirection) {
  laser->SplitRay = true;
  EntityUnit107* unit = HeldCarriage(0.5f);
  ASSERT_NE(unit, nullptr);
  ASSERT_NE(Open(unit, centre + eng::Vec2{3, 3}), nullptr);
  battle->Frames(2);
  int rays = 0;
  for (fw::Entity* e : GameEntry::Entity->GetAllLoadedEntities()) {
    auto* ray = e ? dynamic_cast<EntityContinuedBallisticLogicBase*>(e->Logic()) : nullptr;
    // The beam itself can pass the cast above, so it is left out by its own class, along with
    // entities that hold no record.
    if (!ray || dynamic_cast<EntityBullet107*>(ray) || !ray->Record()) continue;
    ++rays;
    const eng::Vec2 axis = Kit::Rotate({0, 1}, ray->transform().localRotation());
    EXPECT_NEAR(Testing::Turn(axis, ray->Record()->TargetPos - ray->Record()->StartPos), 0, 0.01f);
  }
  // Without this count the loop would also pass when it found no ray at all.
  EXPECT_EQ(rays, 4);
}

struct PushCase {
  const char* name;
  bool highEnergy, repulse;
  EnumEntity beam;
  bool pushed;
};
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class LaserCannonPushTest : public LaserCannonTest,
                            public ::testing::WithParamInterface<PushCase> {};

TEST_P(LaserCannonPushTest, OnlyTheHighEnergyBeamWithRepulsionPushesAlongItsLine) {
  const PushCase& c = GetParam();
  laser->HighEnergyRay = c.highEnergy;
  // The repulsion needs both the flag and a force, so the case sets the two together.
  if (c.repulse) {
    laser->HighEnergyRayRepulse = true;
    laser->vHighEnergyRayRepulseForce.RateValue = 1;
  }
  EntityUnit107* unit = HeldCarriage(1);
  ASSERT_NE(unit, nullptr);
  StandingMonster* m = Monster({0, 2});
  ASSERT_NE(m, nullptr);
  EntityBullet107* beam = Open(unit, m->HitPointPosition());
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->Context()->BallisticEntityId, int(c.beam));
  battle->Seconds(0.5);
  // Makes sure the beam did strike; otherwise the cases that expect no push would pass on a miss.
  ASSERT_FALSE(battle->HitTimes(m->Id()).empty());
  const eng::Vec2 v = Speed(m);
  if (c.pushed) {
    // The push follows the line recorded when the beam was shown, from the muzzle to the target
    // point.
    const eng::Vec2 line = beam->Record()->TargetPos - beam->Record()->StartPos;
    EXPECT_GT(v.Length(), 0);
    EXPECT_NEAR(Testing::Turn(line, v), 0, 0.5f)
        << "pushed from the muzzle towards the target point";
  } else {
    EXPECT_FLOAT_EQ(v.Length(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, LaserCannonPushTest,
    ::testing::Values(PushCase{"PlainBeam", false, false, EnumEntity::Bullet_107, false},
                      PushCase{"HighEnergyAlone", true, false, EnumEntity::Bullet_107_2, false},
                      PushCase{"HighEnergyWithRepulsion", true, true, EnumEntity::Bullet_107_2,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaserCannonTest, TheBeamSlowsAndMarksWhatItBurns) {
  laser->ReduceSpeed = true;
  laser->ReduceSpeedDuration = 2;
  laser->ReduceSpeedRate = 0.3f;
  laser->IncreaseDamage = true;
  laser->IncreaseDamageDuration = 3;
  laser->IncreaseDamageRate = 0.15f;
  EntityUnit107* unit = HeldCarriage(0.5f);
  ASSERT_NE(unit, nullptr);
  StandingMonster* m = Monster({0, 2});
  ASSERT_NE(m, nullptr);
  ASSERT_NE(Open(unit, m->HitPointPosition()), nullptr);
  // Stops at the first hit, when both statuses are new, so their durations should still be almost
  // the full 2 and 3 s.
  ASSERT_TRUE(battle->FramesUntil([&] { return !battle->HitTimes(m->Id()).empty(); }, 32));
  const Buff* slow = Status(m, BuffTag::SlowDown10704);
  const Buff* mark = Status(m, BuffTag::DamageIncrease10705);
  ASSERT_NE(slow, nullptr);
  ASSERT_NE(mark, nullptr);
  EXPECT_TRUE(slow->HasClassification(BuffClassification::SlowDown));
  EXPECT_NEAR(slow->duration, 2, 2 * kFrame);
  EXPECT_NEAR(mark->duration, 3, 2 * kFrame);
  EXPECT_EQ(slow->overlayCount, 1);
}

}  // namespace
}  // namespace Ombrel
