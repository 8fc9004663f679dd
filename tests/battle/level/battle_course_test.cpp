/*
 * Plays battles through the level control and checks their course: progress thresholds, win and
 * loss, coins and stage unlocks, experience, buff offers and the settlement. Each test begins a
 * battle with StartBattling, which empties the field, stops the waves and attaches the recording
 * display and the event sink. Tests then drive the control directly and run frames where a form or
 * a carriage needs time. Results are read from the control's own state, the event lines and the
 * form lines of the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/level/battling_display.h"
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "data/player/data_player.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_hero_level.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/hero_level_data.h"
#include "data/stores/combat/stage_data.h"
#include "fmt/format.h"
#include "support/battle_fixture.h"

namespace Ombrel {
namespace {

using Testing::BattleFixture;

// A battle display that keeps what the bar, the coins and the banner were told.
class RecordingDisplay final : public IBattlingDisplay {
 public:
  void ShowCrossHair(eng::Vec2) override {}
  void UpdateCrossHairPos(eng::Vec2) override {}
  void HideCrossHair() override {}
  void FinishFocusFireGuide() override {}
  void UpdateProgressValue(float) override {}
  void UpdateCoinValue(int coins) override { coinValues.push_back(coins); }
  void UpdateExpValue(int level, float fraction) override { bar.emplace_back(level, fraction); }
  void ShowBossCome() override { ++bossBanners; }

  std::vector<int> coinValues;
  // Level and fill fraction of each update; the last entry is what the bar shows now.
  std::vector<std::pair<int, float>> bar;
  int bossBanners = 0;
};

class BattleCourseTest : public Testing::BattleGameTest {
 protected:
  // The player's data is copied here because a win writes coins and the highest stage into the
  // live object.
  void SetUp() override {
    ASSERT_NE(game->Control(), nullptr) << "the level procedure was not reached";
    battle = std::make_unique<BattleFixture>(*game);
    c = game->Control();
    saved = c->dataPlayer->userData;
  }
  // The sink is emptied because its lambda holds this fixture, which is about to be destroyed. The
  // user data is put back after the quit, so anything the quit writes there is overwritten too.
  void TearDown() override {
    if (c->battleState == BattleState::Battling) game->Quit();
    c->battleEventSink = nullptr;
    c->dataPlayer->userData = saved;
    battle.reset();
  }

  // A battle of the stage in Battling with its waves off and the recording display; the battle's
  // event lines and the forms' lines are kept from here on.
  void StartBattling(int stage = 1) {
    // A case in a loop may leave its battle running or settled; quitting from any state but Stop
    // lets the same test start the next one.
    if (c->battleState != BattleState::Stop) game->Quit();
    game->StartBattling(stage);
    // A failed ASSERT returns from this helper alone, not from the test that called it.
    ASSERT_EQ(c->battleState, BattleState::Battling);
    // With the spawner off the field holds just what a test places, so the test itself decides
    // which removal empties it.
    c->waveSpawner.enabled = false;
    // The first Battling frame spawned the first monster: taken away, the field starts empty.
    // (Ids first: hiding a monster may take it out of the map being walked.)
    std::vector<int> spawned;
    for (const auto& [id, monster] : c->levelBattlingData.dicMonsters) spawned.push_back(id);
    for (int id : spawned) c->HideEntity(id);
    c->levelBattlingData.dicMonsters.clear();
    c->waveTally.spawned.clear();
    c->waveTally.alive.clear();
    c->uIBattlingForm = &display;
    // Lines of the start itself are dropped before the sink is set, so a test counts only what
    // follows.
    events.clear();
    game->lines.clear();
    c->battleEventSink = [this](const std::string& line) { events.push_back(line); };
  }
  // Counts lines by prefix: rfind with position 0 can match only at the beginning, so the rest of
  // the line plays no part.
  int Lines(const std::string& start) const {
    return int(std::count_if(game->lines.begin(), game->lines.end(),
                             [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
  }
  // The last wave fully spawned, as when the stage's waves have all come.
  void AllWavesSpawned() {
    // Both values are needed: the zero-based index stands on the last wave and its spawn count has
    // reached the total. The next death that empties the field then wins.
    c->waveSpawner.currentStageWaveIndex = c->waveSpawner.WaveCount() - 1;
    c->waveSpawner.spawnedMonsterNum = c->waveSpawner.totalMonsterNum;
  }
  // Indexes 0 to 2 are the coins paid at the progress thresholds, 3 is the reward of a win.
  int Reward(int i) const { return c->currentStage->GetReward(i); }
  // The pointer from Find is read unchecked, so the player must have a coin entry. Tests compare a
  // difference, since earlier wins add to the same balance.
  int64_t Coins() const {
    return *c->dataPlayer->userData.rewardItemDataDic.Find(EnumRewardItem::Coin);
  }
  // Experience that leads from the given level to the next.
  int Need(int level) const { return c->dataHeroLevel->GetHeroLevelData(level)->Exp(); }

  std::unique_ptr<BattleFixture> battle;
  LevelControl* c = nullptr;
  Data::UserData saved;
  // StartBattling does not empty it, so a test that starts several battles finds the values of all
  // of them here.
  RecordingDisplay display;
  std::vector<std::string> events;
};

// One step of 400 passes all the thresholds at once, and they must still be handled in course
// order; the second step shows that nothing is repeated. With 20, 20 and 30 gold the display is
// told the running totals 20, 40 and 70.
TEST_F(BattleCourseTest, OneHugeFrameCrossesEveryThresholdInOrderEachOnce) {
  StartBattling();
  c->waveSpawner.enabled = true;
  AllWavesSpawned();  // no normal monster comes: the elite and the boss alone
  c->BattlingUpdate(400, 0);
  c->BattlingUpdate(400, 0);
  std::vector<std::string> course;
  // Each line is cut at " monster", so the expected list does not depend on which elite or boss
  // the stage holds; a line without that word stays whole.
  for (const std::string& e : events)
    if (e.rfind("coin", 0) == 0 || e.rfind("spawn", 0) == 0)
      course.push_back(
          e.substr(0, e.find(" monster") == std::string::npos ? e.size() : e.find(" monster")));
  EXPECT_EQ(course, (std::vector<std::string>{"coin 0 gold 20", "coin 1 gold 20", "spawn elite",
                                              "coin 2 gold 30", "spawn boss"}));
  EXPECT_EQ(c->levelProgress, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(c->levelBattlingData.GainedCoinNum, Reward(0) + Reward(1) + Reward(2));
  EXPECT_EQ(display.coinValues, (std::vector<int>{Reward(0), Reward(0) + Reward(1),
                                                  Reward(0) + Reward(1) + Reward(2)}));
  EXPECT_EQ(display.bossBanners, 1);
  EXPECT_EQ(c->waveTally.spawned.size(), 2u) << "the elite and the boss";
}

// Two monsters separate the conditions: after the first removal one still stands, so no case may
// settle; the second empties the field, and then the wave index and the spawn count decide.
TEST_F(BattleCourseTest, TheWinComesOnlyWithTheDeathThatEmptiesTheFieldAfterTheLastWave) {
  struct Case {
    const char* name;
    bool lastWave;
    bool allSpawned;
    bool wins;
  };
  // The first case has a full spawn count but an earlier wave, the second the last wave but a
  // count of 0, so each lacks one half of the condition.
  for (const Case& k : {Case{"an earlier wave's last death", false, true, false},
                        Case{"the last wave still spawning", true, false, false},
                        Case{"won early, without the boss", true, true, true}}) {
    SCOPED_TRACE(k.name);
    StartBattling();
    const int64_t before = Coins();
    if (k.lastWave) c->waveSpawner.currentStageWaveIndex = c->waveSpawner.WaveCount() - 1;
    c->waveSpawner.spawnedMonsterNum = k.allSpawned ? c->waveSpawner.totalMonsterNum : 0;
    auto* first = battle->PlaceMonster({0, 3});
    auto* second = battle->PlaceMonster({0, -3});
    ASSERT_TRUE(first && second);
    c->RemoveMonster(first->Id());
    EXPECT_EQ(c->battleState, BattleState::Battling) << "a monster still stands";
    c->RemoveMonster(second->Id());
    EXPECT_EQ(c->battleState == BattleState::Settlement, k.wins);
    game->Frames(3);
    EXPECT_EQ(Lines("form 113"), k.wins ? 1 : 0);
    if (k.wins) {
      // No threshold was reached in this battle, so the win reward stands alone.
      EXPECT_EQ(game->forms->settlement()->gainedCoins, Reward(3));
      EXPECT_EQ(Coins() - before, Reward(3)) << "credited once";
    }
  }
}

// The first settlement in a frame decides, and the later ones must change nothing. The win comes
// first although both units are already down, so one form, a true isWin and a single Reward(3) are
// expected.
TEST_F(BattleCourseTest, TheTrainIsLostOnlyWhenEveryUnitIsDownAtOnceAndAWinAndALossSettleOnce) {
  StartBattling();
  c->CreateTrainCarriage(101);
  // The new unit is not there when CreateTrainCarriage returns, so frames run until it joins the
  // starting one.
  ASSERT_TRUE(battle->FramesUntil([&] { return c->Units().size() == 2; }));
  std::vector<EntityUnitLogicBase*> units = c->Units();
  units[0]->InDestroyed = true;  // under repair
  c->CheckBattlingFail();
  EXPECT_EQ(c->battleState, BattleState::Battling);
  units[1]->InDestroyed = true;
  AllWavesSpawned();
  auto* last = battle->PlaceMonster({0, 3});
  ASSERT_NE(last, nullptr);
  const int64_t before = Coins();
  c->RemoveMonster(last->Id());  // the win ...
  c->CheckBattlingFail();        // ... and the loss in the same frame
  c->SettleLevel(false);         // and the pause form's quit after them
  game->Frames(3);
  EXPECT_EQ(Lines("form 113"), 1);
  ASSERT_TRUE(game->forms->settlement());
  EXPECT_TRUE(game->forms->settlement()->isWin);
  EXPECT_EQ(Coins() - before, Reward(3));
}

// A loss pays what was collected on the way and no win reward. At 0.3 of the level time only the
// first coin threshold lies behind, so the settlement shows Reward(0) alone.
TEST_F(BattleCourseTest, AllUnitsDownLosesWithTheCoinsOnly) {
  StartBattling();
  c->BattlingUpdate(c->levelAllTime * 0.3f, 0);
  for (EntityUnitLogicBase* unit : c->Units()) unit->InDestroyed = true;
  c->CheckBattlingFail();
  ASSERT_EQ(c->battleState, BattleState::Settlement);
  game->Frames(3);
  ASSERT_TRUE(game->forms->settlement());
  EXPECT_FALSE(game->forms->settlement()->isWin);
  EXPECT_EQ(game->forms->settlement()->gainedCoins, Reward(0));
}

// The highest stage moves by one only when the stage won is the highest itself and a further one
// exists: 1 won at 1 gives 2, 2 won at 3 leaves 3, and the last stage stays at maxStage. The
// displayed number follows the same rule.
TEST_F(BattleCourseTest, AWinOnTheHighestStageBelowTheLastRaisesUnlocksAndSavesElseOnlyGold) {
  const int maxStage = c->dataLevel->maxStage;
  struct Case {
    const char* name;
    int highest;
    int stage;
    int expectedHighest;
  };
  for (const Case& k :
       {Case{"the highest stage", 1, 1, 2}, Case{"a stage below the highest", 3, 2, 3},
        Case{"the last stage", maxStage, maxStage, maxStage}}) {
    SCOPED_TRACE(k.name);
    c->dataPlayer->userData.currentHighestStage = k.highest;
    // Hides the fixture's display inside the loop; StartBattling still attaches the member.
    const int display = c->dataPlayer->stageDisplayNum;
    StartBattling(k.stage);
    AllWavesSpawned();
    auto* last = battle->PlaceMonster({0, 3});
    ASSERT_NE(last, nullptr);
    c->RemoveMonster(last->Id());
    EXPECT_EQ(c->dataPlayer->userData.currentHighestStage, k.expectedHighest);
    const bool raised = k.expectedHighest != k.highest;
    EXPECT_EQ(c->dataPlayer->stageDisplayNum, display + (raised ? 1 : 0));
    // What the save file holds now.
    std::ifstream file(c->dataPlayer->GetSaveFile().Path());
    // The file is read before another frame runs, so the save has to be complete when
    // RemoveMonster returns. With exceptions off, a broken file gives a discarded value that fails
    // is_object instead of throwing.
    const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["userData"]["currentHighestStage"], k.expectedHighest);
    game->Frames(3);
  }
}

// One AddExp call takes off one level's need at most. From level 1, n1 + n2 + 5 leaves n2 + 5,
// already enough for another level, yet the second rise waits for the next call, which leaves n2 +
// 5 + 1 - n2 = 6.
TEST_F(BattleCourseTest, AKillRaisesAtMostOneLevelAndKeepsTheSurplus) {
  StartBattling();
  const int n1 = Need(1), n2 = Need(2);
  c->AddExp(n1 + n2 + 5);
  EXPECT_EQ(c->currentBattlingLevel, 2);
  EXPECT_EQ(c->currentExp, n2 + 5);
  ASSERT_FALSE(display.bar.empty());
  EXPECT_EQ(display.bar.back().first, 2);
  // The fill is above 1 here, since the surplus is larger than the need of level 2.
  EXPECT_FLOAT_EQ(display.bar.back().second, float(n2 + 5) / float(n2))
      << "the ratio as a float, not an integer quotient";
  EXPECT_EQ(Lines("form 111"), 1);
  EXPECT_TRUE(c->levelBattlingData.isPause);
  game->Frames(2);  // the pick, a frame later
  EXPECT_FALSE(c->levelBattlingData.isPause);
  c->AddExp(1);
  EXPECT_EQ(c->currentBattlingLevel, 3);
  EXPECT_EQ(c->currentExp, 6);
  EXPECT_EQ(Lines("form 111"), 2);
  game->Frames(2);
  EXPECT_EQ(c->dataPlayer->tempLevelData.SelectedBuffList.size(), 3u) << "10000 and the two picks";
  EXPECT_EQ(c->dataPlayer->tempLevelData.SelectedBuffList.front(), 10000);
}

// At the highest level the fill is 1 however much experience comes in, and no offer may follow, as
// an offer would pause the battle.
TEST_F(BattleCourseTest, TheLastLevelShowsAFullBarAndOffersNothing) {
  StartBattling();
  c->currentBattlingLevel = c->dataHeroLevel->GetMaxLevel();
  c->AddExp(100000);
  ASSERT_FALSE(display.bar.empty());
  EXPECT_FLOAT_EQ(display.bar.back().second, 1);
  EXPECT_EQ(Lines("form 111"), 0);
  EXPECT_FALSE(c->levelBattlingData.isPause);
}

TEST_F(BattleCourseTest, AnEmptyOfferNeitherPausesNorOpensTheChoice) {
  StartBattling();
  // An empty pool leaves nothing to offer. The level still rises, but without a choice no pick
  // would end a pause, so the battle has to run on.
  c->levelBattlingData.buffPool.clear();
  c->AddExp(Need(1));
  EXPECT_EQ(c->currentBattlingLevel, 2);
  EXPECT_FALSE(c->levelBattlingData.isPause);
  EXPECT_FALSE(c->IsOfferOpen());
  EXPECT_EQ(Lines("form 111"), 0);
}

// The second level-up finds a choice already open, so its offer waits. Each frame brings one pick:
// the list grows from the starting buff to 2 and then 3 entries, and the pause ends only after the
// last.
TEST_F(BattleCourseTest, TwoLevelUpsInOneFrameGiveTwoOffersInTurnAndOneResume) {
  StartBattling();
  c->AddExp(Need(1));
  c->AddExp(Need(2));
  EXPECT_EQ(c->currentBattlingLevel, 3);
  EXPECT_EQ(Lines("form 111"), 1);
  EXPECT_EQ(c->PendingOffers(), 1);
  game->Frame();  // the first pick: the second offer opens, the battle stays paused
  EXPECT_EQ(Lines("form 111"), 2);
  EXPECT_TRUE(c->levelBattlingData.isPause);
  EXPECT_EQ(c->dataPlayer->tempLevelData.SelectedBuffList.size(), 2u);
  game->Frame();
  EXPECT_FALSE(c->levelBattlingData.isPause);
  EXPECT_EQ(c->dataPlayer->tempLevelData.SelectedBuffList.size(), 3u);
}

TEST_F(BattleCourseTest, AWinningKillThatLevelsUpOpensBothFormsAndTheLaterPickAddsNoCarriage) {
  StartBattling();
  Data::BuffData* carriageBuff = c->dataBuff->GetBuffData(10100);
  ASSERT_NE(carriageBuff, nullptr);
  // Guards the premise: with a buff that adds nothing, the empty Units() at the end would prove
  // nothing.
  ASSERT_GT(carriageBuff->AddCarriageNum() + carriageBuff->AddCarriageType(), 0);
  // While the battle runs the buff adds a carriage ...
  c->OnBuffChosen({carriageBuff});
  ASSERT_TRUE(battle->FramesUntil([&] { return c->Units().size() == 2; }));
  // ... but not once it is settled.
  AllWavesSpawned();
  auto* last = battle->PlaceMonster({0, 3});
  ASSERT_NE(last, nullptr);
  c->AddExp(Need(1));
  c->RemoveMonster(last->Id());
  EXPECT_EQ(Lines("form 111"), 1);
  EXPECT_EQ(Lines("form 113"), 1);
  c->OnBuffChosen({carriageBuff});
  // A carriage takes frames to arrive, so the check waits for a late one to show up.
  game->Frames(64);
  EXPECT_EQ(c->levelBattlingData.gainedBuffDic.at(10100).second, 2) << "recorded";
  EXPECT_TRUE(c->Units().empty()) << "no carriage stands after the settlement";
  EXPECT_NE(c->battleState, BattleState::Battling);
}

// The pool must be current as soon as OnBuffChosen returns, as no frame runs between. 10001 may be
// taken twice, so it stays after one pick and leaves after the second; taking 10004 brings in
// 10007 and 10008.
TEST_F(BattleCourseTest, APickIsCountedListedAndThePoolFilteredAnewAtOnce) {
  StartBattling();
  // A reference, not a copy, so each later look sees the filtered pool.
  auto& pool = c->levelBattlingData.buffPool;
  auto buff = [&](int id) { return c->dataBuff->GetBuffData(id); };
  ASSERT_TRUE(pool.count(10001)) << "NumLimit 2";
  EXPECT_FALSE(pool.count(10000)) << "the starting buff is never offered";
  EXPECT_FALSE(pool.count(10007)) << "it needs 10004 first";
  c->OnBuffChosen({buff(10001)});
  EXPECT_TRUE(pool.count(10001));
  c->OnBuffChosen({buff(10001), buff(10004)});
  EXPECT_FALSE(pool.count(10001)) << "taken NumLimit times";
  EXPECT_TRUE(pool.count(10007) && pool.count(10008)) << "their PreBuff is taken";
  EXPECT_EQ(c->levelBattlingData.gainedBuffDic.at(10001).second, 2);
  EXPECT_EQ(c->dataPlayer->tempLevelData.SelectedBuffList,
            (std::vector<int>{10000, 10001, 10001, 10004}));
  GainedBuff gained;
  EXPECT_TRUE(c->CheckBuffUseful(10004, gained));
  EXPECT_EQ(gained.count, 1);
  // For a buff not taken, gained must be reset too, so that data left over from 10004 is not
  // mistaken for an answer.
  EXPECT_FALSE(c->CheckBuffUseful(10002, gained));
  EXPECT_EQ(gained.data, nullptr);
}

// Two level-ups leave one choice open and one offer waiting. The settlement drops the waiting one,
// so no second choice is ever opened.
TEST_F(BattleCourseTest, OffersStillWaitingAtTheSettlementAreDropped) {
  StartBattling();
  AllWavesSpawned();
  auto* last = battle->PlaceMonster({0, 3});
  ASSERT_NE(last, nullptr);
  c->AddExp(Need(1));
  c->AddExp(Need(2));
  ASSERT_EQ(c->PendingOffers(), 1);
  c->RemoveMonster(last->Id());
  EXPECT_EQ(c->PendingOffers(), 0);
  game->Frames(3);
  EXPECT_EQ(Lines("form 111"), 1);
  EXPECT_EQ(Lines("form 113"), 1);
}

TEST_F(BattleCourseTest, AShotWhoseKillWinsTheBattleOutlivesItsOwnHide) {
  // The winning kill settles the battle, which hides every entity, the shot among them: its
  // record, the only holder of its context, goes back to the pool in the middle of the hit.
  struct Case {
    const char* name;
    int entity;
    // Casts to the class that the entity number selects further down; the two must agree, as
    // static_cast checks nothing at run time.
    std::function<void(EntityLogicEx*, EntityMonsterLogicBase*)> hit;
  };
  const Case cases[] = {
      {"a straight shot", int(EnumEntity::Bullet_100),
       [](EntityLogicEx* shot, EntityMonsterLogicBase* m) {
         static_cast<EntityPublicBallisticLogicBase*>(shot)->PublicBallisticObjectHit(m);
       }},
      {"a lasting shot", int(EnumEntity::Bullet_110),
       [](EntityLogicEx* shot, EntityMonsterLogicBase* m) {
         static_cast<EntityContinuedBallisticLogicBase*>(shot)->BulletHit(m);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    StartBattling();
    AllWavesSpawned();
    auto* last = battle->PlaceMonster({0, 3});
    ASSERT_NE(last, nullptr);
    BallisticContextPtr context = battle->ShotContext(k.entity);
    // Large enough that this one hit kills, which the case needs to reach the settlement.
    context->DamageContext->sourceAtk = BIorF(1e9f);
    context->Duration = 5;
    // The arms have different pointer types, so one is cast to the common base, to which the other
    // converts.
    EntityLogicEx* shot =
        k.entity == int(EnumEntity::Bullet_100)
            ? static_cast<EntityLogicEx*>(
                  battle->ShowShot<EntityPublicBallisticLogicBase>(context, {0, 0}, {0, 3}))
            : battle->ShowShot<EntityContinuedBallisticLogicBase>(context, {0, 0}, {0, 3});
    ASSERT_NE(shot, nullptr);
    // Taken before the hit, since the hit itself hides the shot.
    const int shotId = shot->Id();
    context.reset();  // the shot's record holds the context alone, as a unit's shot does
    k.hit(shot, last);
    EXPECT_EQ(c->battleState, BattleState::Settlement);
    EXPECT_FALSE(c->entityLoader->HasEntity(shotId));
    const std::string hitLine = fmt::format("hit {} by 100", last->Id());
    // Exactly one line: none would mean that the hide cut the hit short, two that it was counted
    // again.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [&](const std::string& e) { return e.rfind(hitLine, 0) == 0; }),
              1)
        << "the hit is still counted";
    game->Frames(3);
    EXPECT_EQ(Lines("form 113"), 1);
  }
}

}  // namespace
}  // namespace Ombrel
