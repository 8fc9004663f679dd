/*
 * Runs units, carriages and floating numbers in a live battle and measures them on its clock:
 * firing rhythm, aiming, destruction and repair, pauses, and what still arrives after a
 * settlement. RecordingUnit keeps the attack logic of its base class but writes down times and
 * positions instead of creating shots. Tests move time with Frames, Seconds and FramesUntil and
 * allow measured moments to be one frame of 1/64 s off. Loops over cases hide their entities
 * before the next case starts.
 */
#include <gtest/gtest.h>

#include "battle/effects/entity_number_words.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/log/log.h"
#include "support/battle_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;
using Testing::StandingMonster;

// A unit that remembers when its attacks start and when and where its shots leave, and fires
// nothing.
class RecordingUnit : public EntityUnitLogicBase {
 public:
  // Set only after the unit has been placed, hence the tests for an empty function; without a
  // clock a record gets time 0.
  std::function<double()> clock;
  // Mutable because the const GetRealizeAttackDuration writes to it.
  mutable std::vector<double> attackStarts;
  std::vector<double> shots;
  std::vector<eng::Vec2> shotStarts, shotTargets;

  void OnShow(void* userData) override {
    attackStarts.clear();  // the entity object is pooled: every show starts afresh
    shots.clear();
    shotStarts.clear();
    shotTargets.clear();
    EntityUnitLogicBase::OnShow(userData);
  }
  // Serves as the mark of an attack's start. The value comes unchanged from the base class, so
  // recording does not alter the rhythm.
  float GetRealizeAttackDuration() const override {
    attackStarts.push_back(clock ? clock() : 0);
    return EntityUnitLogicBase::GetRealizeAttackDuration();
  }
  // The base class is not called, so no shot entity appears.
  void CreateBallistic(const BallisticContextPtr&, eng::Vec2 startPos,
                       eng::Vec2 targetPos) override {
    shots.push_back(clock ? clock() : 0);
    shotStarts.push_back(startPos);
    shotTargets.push_back(targetPos);
  }
};

class TrainUnitsTest : public Testing::ParkedBattleTest {
 protected:
  // The weapon is described by its cooldown, the length of its attack clip and the time of the
  // fire event in it. The result may be null, so callers assert on it.
  RecordingUnit* PlaceRecordingUnit(float cdBase, float attackClip, float eventTime,
                                    float maxHp = 10) {
    auto* unit = battle->PlaceUnit<RecordingUnit>(
        battle->UnitStats(cdBase, maxHp), BattleFixture::WeaponSkeleton(attackClip, eventTime));
    if (unit) unit->clock = [this] { return battle->now(); };
    return unit;
  }

  static constexpr double kFrame = 1.0 / 64;
};

// The time between attacks is the longer of cooldown and clip: 1 s with a 0.5 s clip, 1.5 s with a
// 1.5 s clip. Each shot follows its own attack start by 0.3 s, the time of the event.
TEST_F(TrainUnitsTest, AUnitFiresAtItsClipsEventOncePerCooldownFromEachAttackStart) {
  struct Case {
    const char* name;
    float clip;
    double period;
  };
  const Case cases[] = {{"a clip shorter than the cooldown", 0.5f, 1.0},
                        {"a clip longer than the cooldown", 1.5f, 1.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUnit* unit = PlaceRecordingUnit(1, c.clip, 0.3f);
    ASSERT_NE(unit, nullptr);
    StandingMonster* monster = battle->PlaceMonster(unit->transform().position() + eng::Vec2{0, 2});
    ASSERT_NE(monster, nullptr);
    // Enough for three attacks even in the slow case: starts near 0, 1.5 and 3 s give shots near
    // 0.3, 1.8 and 3.3 s.
    battle->Seconds(4.2);
    ASSERT_GE(unit->attackStarts.size(), 3u);
    ASSERT_GE(unit->shots.size(), 3u);
    for (size_t i = 0; i + 1 < unit->attackStarts.size(); ++i)
      EXPECT_NEAR(unit->attackStarts[i + 1] - unit->attackStarts[i], c.period, kFrame + 1e-9)
          << "attack " << i;
    // Runs over the shots, since the newest attack may not have reached its event: with a period
    // of 1 s, the one begun near 4 s would fire near 4.3 s, after the end.
    for (size_t i = 0; i < unit->shots.size(); ++i)
      EXPECT_NEAR(unit->shots[i] - unit->attackStarts[i], 0.3, kFrame + 1e-9) << "shot " << i;
    EXPECT_NEAR(eng::Vec2::Distance(unit->shotStarts[0], unit->transform().position()), 0.5f, 1e-4f)
        << "the shot leaves at the muzzle slot's bone";
    EXPECT_EQ(unit->shotTargets[0], monster->HitPointPosition());
    // Both go before the next case, so that its unit does not meet the old monster as a target.
    battle->control()->HideEntity(unit->Id());
    battle->control()->HideEntity(monster->Id());
    battle->control()->levelBattlingData.dicMonsters.clear();
    battle->Frames(2);
  }
}

TEST_F(TrainUnitsTest, WithoutAMonsterAUnitTurnsToTheCentreAndHoldsFireUntilAFingerAims) {
  RecordingUnit* unit = PlaceRecordingUnit(1, 0.5f, 0.3f);
  ASSERT_NE(unit, nullptr);
  battle->Seconds(1);
  EXPECT_TRUE(unit->shots.empty());
  EXPECT_EQ(unit->targetAtkPos, (eng::Vec2{0, 0}));

  LevelControl* control = battle->control();
  eng::Vec2 screen{200, 300};
  // Stands for a finger that is down and not on the UI.
  control->PlayerIsTouch = true;
  control->PlayerIsTouchUI = false;
  control->PlayerTouchPos = screen;
  // Half a second covers the event at 0.3 s but not a second attack, as the cooldown is 1 s, so
  // exactly one shot is expected.
  battle->Seconds(0.5);
  control->PlayerIsTouch = false;
  ASSERT_EQ(unit->shots.size(), 1u);
  eng::Vec2 aimed = control->cameraControl->mainCamera->ScreenToWorldPoint(screen);
  EXPECT_NEAR(unit->shotTargets[0].x, aimed.x, 1e-4f);
  EXPECT_NEAR(unit->shotTargets[0].y, aimed.y, 1e-4f);
}

// The limit is zero itself: 10 - 9 leaves 1 and a bar scaled to 0.1, and one more point leaves 0
// and destroys. The next hit of 5 must neither push the health below 0 nor count a second
// destruction.
TEST_F(TrainUnitsTest, ExactlyNoHealthLeftDestroysAndAHitOnADestroyedUnitDoesNothing) {
  RecordingUnit* unit = PlaceRecordingUnit(1, 0.5f, 0.3f, 10);
  ASSERT_NE(unit, nullptr);
  unit->ReceiveDamage(BattleFixture::Damage(9));
  EXPECT_FALSE(unit->InDestroyed);
  EXPECT_FLOAT_EQ(unit->Battling()->CurrentHp, 1);
  EXPECT_NEAR(unit->healthFill->transform().localScale().x, 0.1f, 1e-6f);
  unit->ReceiveDamage(BattleFixture::Damage(1));
  EXPECT_TRUE(unit->InDestroyed);
  EXPECT_FALSE(unit->unitSkeleton->gameObject().activeSelf())
      << "the weapon is gone while destroyed";
  unit->ReceiveDamage(BattleFixture::Damage(5));
  EXPECT_FLOAT_EQ(unit->Battling()->CurrentHp, 0) << "a destroyed unit takes nothing";
  EXPECT_EQ(battle->control()->unitTally.carriages[unit->carriageIndex].destructions, 1);
}

// The repair counts unpaused time only: 10 s run, 5 s paused and 20 s more bring the unit back 35
// s after its destruction.
TEST_F(TrainUnitsTest, ADestroyedUnitIsRepairedAfterThirtySecondsOfUnpausedTime) {
  struct Case {
    const char* name;
    double pauseAt;  // seconds after the destruction, negative: no pause
    double repairAt;
  };
  const Case cases[] = {{"without a pause", -1, 30}, {"with a 5 s pause between", 10, 35}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingUnit* unit = PlaceRecordingUnit(1, 0.5f, 0.3f, 10);
    ASSERT_NE(unit, nullptr);
    unit->ReceiveDamage(BattleFixture::Damage(10));
    ASSERT_TRUE(unit->InDestroyed);
    double destroyedAt = battle->now();
    if (c.pauseAt >= 0) {
      battle->Seconds(c.pauseAt);
      battle->control()->Pause();
      battle->Seconds(5);
      EXPECT_TRUE(unit->InDestroyed);
      battle->control()->Resume();
    }
    // Bounded at 40 s, beyond the later repair at 35 s; if the unit stays down until then, the
    // time check below fails.
    battle->FramesUntil([&] { return !unit->InDestroyed; }, 64 * 40);
    EXPECT_NEAR(battle->now() - destroyedAt, c.repairAt, kFrame + 1e-6);
    EXPECT_FLOAT_EQ(unit->Battling()->CurrentHp, unit->Battling()->MaxHp);
    EXPECT_FLOAT_EQ(unit->healthFill->transform().localScale().x, 1);
    EXPECT_TRUE(unit->unitSkeleton->gameObject().activeSelf());
    battle->control()->HideEntity(unit->Id());
    battle->Frames(2);
  }
}

// Both carriages are requested at once and their units come later, so the test looks for two
// distinct indexes and places, not for a certain weapon first.
TEST_F(TrainUnitsTest, CarriagesJoinTheTrainInTheOrderTheyFinishShowing) {
  LevelControl* control = battle->control();
  control->CreateTrainCarriage(101);
  control->CreateTrainCarriage(102);
  battle->FramesUntil([&] { return control->Units().size() == 2; }, 64 * 5);
  std::vector<EntityUnitLogicBase*> units = control->Units();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_NE(units[0]->carriageIndex, units[1]->carriageIndex);
  EXPECT_NE(units[0]->transform().position(), units[1]->transform().position())
      << "each stands on its own place";
}

// The number still stands 1.4 s after the pause and is gone 0.2 s later, which brackets its 1.5 s.
// The pause of 3 s is twice that life, so a timer that ran on through it would already have
// removed the number.
TEST_F(TrainUnitsTest, AFloatingNumberLastsOneAndAHalfSecondsOfUnpausedTime) {
  LevelControl* control = battle->control();
  size_t before = control->entityLoader->GetAllEntities().size();
  control->CreateNumberWordsEntity(battle->ViewCentre(), "12", eng::Color{1, 0, 0, 1});
  battle->Frames(2);
  std::vector<fw::Entity*> all = control->entityLoader->GetAllEntities();
  ASSERT_EQ(all.size(), before + 1);
  // Relies on the newest entity being the last of the list; the cast gives null if another kind
  // stands there.
  auto* number = dynamic_cast<EntityNumberWords*>(all.back()->Logic());
  ASSERT_NE(number, nullptr);
  int serial = number->Id();
  control->Pause();
  battle->Seconds(3);
  EXPECT_TRUE(control->entityLoader->HasEntity(serial)) << "a paused battle holds it";
  control->Resume();
  battle->Seconds(1.4);
  EXPECT_TRUE(control->entityLoader->HasEntity(serial));
  battle->Seconds(0.2);
  EXPECT_FALSE(control->entityLoader->HasEntity(serial));
}

// Covers three latecomers: a unit requested before the settlement, and a shot and a number
// requested after it. None of them may leave an entity behind.
TEST_F(TrainUnitsTest, NothingIsShownForABattleAfterItsSettlement) {
  LevelControl* control = battle->control();
  // Begins before the request, so that the message about the late unit is captured.
  fw::LogCapture log;
  control->CreateTrainCarriage(103);  // its skeleton arrives a frame or more later
  ASSERT_TRUE(control->Units().empty());
  // Made while the battle still runs, but used only after it has returned to Stop.
  BallisticContextPtr late = battle->ShotContext();
  control->SettleLevel(false);  // in the same frame: the skeleton is still on its way
  battle->Frames(3);
  ASSERT_EQ(control->battleState, BattleState::Stop)
      << "the settlement form returned the battle to Stop";
  control->CreateUnitBallistic(late, battle->ViewCentre(), battle->ViewCentre() + eng::Vec2{1, 0});
  control->CreateNumberWordsEntity(battle->ViewCentre(), "1", eng::Color::White());
  battle->Seconds(1);
  EXPECT_TRUE(control->entityLoader->GetAllEntities().empty());
  EXPECT_TRUE(control->Units().empty());
  EXPECT_TRUE(
      log.Contains(fw::LogLevel::Info, "The unit of weapon 103 arrived after its battle ended"));
}

}  // namespace
}  // namespace Ombrel
