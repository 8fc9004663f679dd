/*
 * Fires shots into a parked battle and checks how they fly, what they hit and when they are
 * hidden. A test fills a ballistic context with speed, hit count and fly type, shows the shot with
 * it and runs frames until the loader no longer knows the shot's id. The context has to be
 * complete before the shot is shown. Results are read from monster health, recorded hit times, or
 * the small shot classes here that override a hook and remember its calls.
 */
#include <gtest/gtest.h>

#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "battle/projectiles/entity_hit_point_ballistic_logic_base.h"
#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "fmt/format.h"
#include "framework/log/log.h"
#include "support/battle_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// Keeps the centre of the view as the starting point of the scenes; it is read only if the base
// set-up produced a battle.
class ProjectilesTest : public Testing::ParkedBattleTest {
 protected:
  void SetUp() override {
    ParkedBattleTest::SetUp();
    if (battle) centre = battle->ViewCentre();
  }

  eng::Vec2 centre{};
};

// A straight shot that counts its hides without a hit.
class CountingShot : public EntityPublicBallisticLogicBase {
 public:
  // Counts calls instead of remembering one, so that a hook run twice would show.
  int noHitHides = 0;
  void NoHitHideTrigger() override { ++noHitHides; }
};

// A point shot that remembers where it resolved.
class LandingShot : public EntityHitPointBallisticLogicBase {
 public:
  std::vector<eng::Vec2> landings;
  // Takes the place of the base class's hit, so a landing is recorded with its exact point and
  // this override deals no damage.
  bool HitTrigger(eng::Vec2 hitPos) override {
    landings.push_back(hitPos);
    return true;
  }
};

TEST_F(ProjectilesTest, AStraightShotPiercesAsManyMonstersAsItsCountAllows) {
  struct Case {
    const char* name;
    int hits;
    int ignored;  // index of the monster the shot must not hit, -1 none
    int aimedAt;  // index of the monster aimed at
    std::vector<bool> damaged;
  };
  // The monsters stand in a row at 0, 0.7, 1.4 and 2.1 from the centre, and the shot comes from
  // 1.5 to their left. Aiming gives only the direction: the shot hits whatever it meets first, up
  // to its hit count.
  const Case cases[] = {
      {"one hit", 1, -1, 3, {true, false, false, false}},
      {"three hits", 3, -1, 3, {true, true, true, false}},
      {"an ignored monster passes without using the count", 1, 0, 3, {false, true, false, false}},
      {"aimed at B, A in the way takes the hit", 1, -1, 1, {true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<StandingMonster*> line;
    for (int i = 0; i < 4; ++i)
      line.push_back(battle->PlaceMonster({centre.x + 0.7f * i, centre.y}));
    for (auto* m : line) ASSERT_NE(m, nullptr);
    const float full = line[0]->HealthValue();
    BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_100), 8, c.hits);
    // The ignore list holds entity ids, so it can be filled only once the monsters stand, and it
    // must be filled before the shot is shown.
    if (c.ignored >= 0) context->IgnoreEntityList->push_back(line[c.ignored]->Id());
    auto* shot = battle->ShowShot<EntityPublicBallisticLogicBase>(
        context, {centre.x - 1.5f, centre.y}, line[c.aimedAt]->transform().position());
    ASSERT_NE(shot, nullptr);
    int shotId = shot->Id();
    battle->FramesUntil([&] { return !battle->control()->entityLoader->HasEntity(shotId); },
                        64 * 2);
    EXPECT_FALSE(battle->control()->entityLoader->HasEntity(shotId))
        << "the shot is hidden once its count is used up";
    for (int i = 0; i < 4; ++i) {
      // Compares each monster with the expected pattern; a damaged one must have lost exactly 1,
      // so a shot passing through it over several frames hits it once.
      EXPECT_EQ(line[i]->HealthValue() < full, c.damaged[i]) << "monster " << i;
      if (c.damaged[i]) {
        EXPECT_FLOAT_EQ(line[i]->HealthValue(), full - 1) << "monster " << i << " is hit once";
      }
    }
    // The row is cleared away, and its table emptied, before the next case stands new monsters on
    // the same places.
    for (auto* m : line) battle->control()->HideEntity(m->Id());
    battle->control()->levelBattlingData.dicMonsters.clear();
    battle->Frames(2);
  }
}

TEST_F(ProjectilesTest, AMonsterNoLongerAvailableStopsTheShotUndamaged) {
  // It stands 3 units off the shot's path, so contact can't come about by flight and the hit is
  // called by hand below.
  StandingMonster* gone = battle->PlaceMonster({centre.x + 3, centre.y + 3});
  ASSERT_NE(gone, nullptr);
  const float full = gone->HealthValue();
  battle->control()->HideEntity(gone->Id());
  battle->Frames(2);
  ASSERT_FALSE(gone->Available());
  auto* shot = battle->ShowShot<EntityPublicBallisticLogicBase>(battle->ShotContext(), centre,
                                                                {centre.x + 1, centre.y});
  ASSERT_NE(shot, nullptr);
  int shotId = shot->Id();
  // Hitting a hidden monster uses up the shot without dealing damage or recording a hit.
  shot->PublicBallisticObjectHit(gone);
  battle->Frames(2);
  EXPECT_FLOAT_EQ(gone->HealthValue(), full);
  EXPECT_TRUE(battle->HitTimes(gone->Id()).empty());
  EXPECT_FALSE(battle->control()->entityLoader->HasEntity(shotId));
}

TEST_F(ProjectilesTest, ANormalShotFliesPastItsPointAndIsHiddenOnlyOnLeavingTheView) {
  eng::Vec2 half = battle->ViewHalfSize();
  auto* shot = battle->ShowShot<EntityPublicBallisticLogicBase>(
      battle->ShotContext(int(EnumEntity::Bullet_100), 8), centre, {centre.x + 1, centre.y});
  ASSERT_NE(shot, nullptr);
  int shotId = shot->Id();
  float lastX = 0;
  battle->FramesUntil([&] {
    if (!battle->control()->entityLoader->HasEntity(shotId)) return true;
    lastX = shot->transform().position().x;
    return false;
  });
  EXPECT_GT(lastX, centre.x + 1) << "it flew on past its target point";
  EXPECT_LE(lastX, centre.x + half.x + 1e-3f) << "seen inside the view until its last frame";
  // One more step of 8 / 64 = 0.125 would have carried it over the edge, so it was hidden neither
  // too early nor late.
  EXPECT_GT(lastX + 8.f / 64, centre.x + half.x) << "hidden in the frame it left the view";
}

TEST_F(ProjectilesTest, ACycleShotTurnsBackOnceAtItsPoint) {
  BallisticContextPtr context =
      battle->ShotContext(int(EnumEntity::Bullet_100), 4, 1, BulletFlyType::Cycle);
  auto* shot =
      battle->ShowShot<EntityPublicBallisticLogicBase>(context, centre, {centre.x + 1, centre.y});
  ASSERT_NE(shot, nullptr);
  int shotId = shot->Id();
  float maxX = centre.x;
  int turns = 0;
  float previousVelocity = shot->velocityX;
  battle->FramesUntil([&] {
    if (!battle->control()->entityLoader->HasEntity(shotId)) return true;
    maxX = std::max(maxX, shot->transform().position().x);
    // Flying straight keeps velocityX constant, so each change is one turn; a shot that swung to
    // and fro would count more than one.
    if (shot->velocityX != previousVelocity) ++turns;
    previousVelocity = shot->velocityX;
    return false;
  });
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(context->CycleFlyInfo.HasCycled);
  // The turn may come one step late, which at speed 4 is 4 / 64 = 0.0625.
  EXPECT_NEAR(maxX, centre.x + 1, 4.f / 64 + 1e-4f) << "it turned at its target point";
}

TEST_F(ProjectilesTest, ATargetHideShotRunsItsHookAndIsHiddenAtItsPoint) {
  auto* shot = battle->ShowShot<CountingShot>(
      battle->ShotContext(int(EnumEntity::Bullet_100), 4, 1, BulletFlyType::TargetHide), centre,
      {centre.x + 1, centre.y});
  ASSERT_NE(shot, nullptr);
  int shotId = shot->Id();
  battle->FramesUntil([&] { return !battle->control()->entityLoader->HasEntity(shotId); });
  // The hook runs once although nothing was hit: reaching the point is what ends this fly type.
  EXPECT_EQ(shot->noHitHides, 1);
  EXPECT_NEAR(shot->transform().position().x, centre.x + 1, 4.f / 64 + 1e-4f);
}

TEST_F(ProjectilesTest, APointShotSnapsOntoItsPointWithinOneStep) {
  // The way is about 1.105 long and a step 0.125, which makes some 8.8 steps. No whole number of
  // steps ends on the target, so the exact comparison below holds only if the last step is cut to
  // the point.
  eng::Vec2 target{centre.x + 1.03f, centre.y + 0.4f};
  auto* shot = battle->ShowShot<LandingShot>(battle->ShotContext(int(EnumEntity::Bullet_105), 8),
                                             centre, target);
  ASSERT_NE(shot, nullptr);
  int shotId = shot->Id();
  battle->FramesUntil([&] { return !battle->control()->entityLoader->HasEntity(shotId); });
  ASSERT_EQ(shot->landings.size(), 1u);
  EXPECT_EQ(shot->landings[0].x, target.x);
  EXPECT_EQ(shot->landings[0].y, target.y);
}

TEST_F(ProjectilesTest, AShotThatCanNotFlyIsHiddenAndLogged) {
  struct Case {
    const char* name;
    bool point;
    float speed;
    eng::Vec2 target;
  };
  const Case cases[] = {
      {"straight, speed 0", false, 0, {1, 0}},
      {"straight, target on its start", false, 8, {0, 0}},
      {"point, speed 0", true, 0, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Capturing starts before the shot is shown, since the warning is written during the show.
    fw::LogCapture log;
    BallisticContextPtr context = battle->ShotContext(
        int(c.point ? EnumEntity::Bullet_105 : EnumEntity::Bullet_100), c.speed);
    // The serial comes back through a pointer because a shot hidden at its own show can't be
    // relied on as a return value.
    int serial = 0;
    if (c.point)
      battle->ShowShot<LandingShot>(context, centre, centre + c.target, &serial);
    else
      battle->ShowShot<EntityPublicBallisticLogicBase>(context, centre, centre + c.target, &serial);
    battle->Frames(2);
    EXPECT_FALSE(BattleFixture::IsShownOrLoading(serial)) << "hidden at its show";
    EXPECT_TRUE(log.Contains(
        fw::LogLevel::Warning,
        fmt::format("Shot '{}' (entity {}) can not fly", serial, context->BallisticEntityId)));
  }
}

TEST_F(ProjectilesTest, NothingFliesWhilePaused) {
  auto* straight = battle->ShowShot<EntityPublicBallisticLogicBase>(battle->ShotContext(), centre,
                                                                    {centre.x + 1, centre.y});
  auto* point = battle->ShowShot<LandingShot>(battle->ShotContext(int(EnumEntity::Bullet_105), 2),
                                              centre, {centre.x, centre.y + 2});
  ASSERT_NE(straight, nullptr);
  ASSERT_NE(point, nullptr);
  battle->control()->Pause();
  // Positions are taken after the pause, so a single step flown while paused would break the
  // equality.
  eng::Vec2 a = straight->transform().position(), b = point->transform().position();
  battle->Frames(30);
  EXPECT_EQ(straight->transform().position(), a);
  EXPECT_EQ(point->transform().position(), b);
  battle->control()->Resume();
  battle->Frames(2);
  EXPECT_GT(straight->transform().position().x, a.x);
  EXPECT_GT(point->transform().position().y, b.y);
}

TEST_F(ProjectilesTest, ALastingShotHitsAMonsterInItAtContactAndAfterEachWait) {
  StandingMonster* monster = battle->PlaceMonster(centre);
  ASSERT_NE(monster, nullptr);
  BallisticContextPtr context = battle->ShotContext(int(EnumEntity::Bullet_110));
  context->Duration = 2;
  context->DamageInterval = 0.5f;
  auto* shot = battle->ShowShot<EntityContinuedBallisticLogicBase>(context, centre, centre);
  ASSERT_NE(shot, nullptr);
  int shotId = shot->Id();
  // The limit of 4 s is twice the shot's duration, so the loop normally ends with the shot hiding
  // itself.
  battle->FramesUntil([&] { return !battle->control()->entityLoader->HasEntity(shotId); }, 64 * 4);
  std::vector<double> hits = battle->HitTimes(monster->Id());
  // With a wait of 0.5 s and a duration of 2 s the hits come at 0, 0.5, 1 and 1.5 s after contact;
  // there is no fifth at the end. Times are compared with the first hit, so the moment of contact
  // itself does not matter.
  ASSERT_EQ(hits.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_NEAR(hits[i] - hits[0], 0.5 * double(i), 1e-9) << "hit " << i;
}

}  // namespace
}  // namespace Ombrel
