/*
 * Steps the wave spawner by hand with chosen time steps and checks when monsters come, from which
 * wave, and which faulty stages are refused. Spawning supplies the table rows and the two lookups
 * that Start takes, one for waves and one for known monsters. An empty string from Start means
 * success, otherwise it holds the reason.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/level/wave_spawner.h"
#include "support/combat_rows.h"

namespace Ombrel {
namespace {

using TestSupport::CombatRows;
using TestSupport::StageRowValues;

struct Spawning {
  CombatRows rows;
  std::map<int, const Data::WavesData*> waves;
  WaveSpawner spawner;

  // An empty knownMonsters accepts every id, so the timing tests need not list them. A wave
  // without an entry gives null, which Start has to report.
  std::string Start(const Data::StageData& stage, std::vector<int> knownMonsters = {}) {
    return spawner.Start(
        stage, [this](int id) { return waves.count(id) ? waves[id] : nullptr; },
        [knownMonsters](int id) {
          return knownMonsters.empty() ||
                 std::find(knownMonsters.begin(), knownMonsters.end(), id) != knownMonsters.end();
        });
  }
};

// After a spawn three steps of 0.125 s make 0.375 s, short of 0.4, so the next monster comes on
// the fourth: frames 1, 5 and 9. Two wave changes of 3 s, 24 steps each, then lead past the empty
// second wave: 9 + 48 = 57.
TEST(WaveSpawnerTest,
     SpawnsEveryZeroPointFourSecondsAndWaitsThreeSecondsPerWaveChangeEmptyWavesIncluded) {
  Spawning s;
  // Each pair is a position in Monsters, counted from 1, and a number: two of 300101 and one of
  // 300102 make the total of 3.
  s.waves[1] = &s.rows.Wave(1, "1_2|2_1", 1.5f);
  s.waves[2] = &s.rows.Wave(2, "1_0");
  s.waves[3] = &s.rows.Wave(3, "2_2", 2);
  ASSERT_EQ(s.Start(s.rows.Stage(9, {.waveIds = "1,2,3", .monsters = "300101,300102"})), "");
  EXPECT_EQ(s.spawner.totalMonsterNum, 3);
  EXPECT_FLOAT_EQ(s.spawner.currentWaveDifficulty, 1.5f);

  std::vector<std::pair<int, int>> spawns;  // (frame, monster)
  std::vector<int> waveAtSpawn;
  for (int frame = 1; frame <= 80; ++frame)
    s.spawner.Step(0.125f, [&](int monster) {
      spawns.emplace_back(frame, monster);
      waveAtSpawn.push_back(s.spawner.LastSpawnWave());
    });
  const std::vector<std::pair<int, int>> expected = {
      {1, 300101}, {5, 300101}, {9, 300102}, {57, 300102}, {61, 300102}};
  EXPECT_EQ(spawns, expected);
  EXPECT_EQ(waveAtSpawn, (std::vector<int>{0, 0, 0, 2, 2}));
  EXPECT_TRUE(s.spawner.AllSpawned());
  EXPECT_FLOAT_EQ(s.spawner.currentWaveDifficulty, 2);
}

// A step of 5 s covers many intervals yet gives one monster, and the timer restarts at the full
// interval with nothing carried over. The following 0.3 s therefore fall short of 0.4.
TEST(WaveSpawnerTest, ALongFrameSpawnsOneMonsterAndNeverBringsTheNextForward) {
  Spawning s;
  s.waves[1] = &s.rows.Wave(1, "1_3");
  ASSERT_EQ(s.Start(s.rows.Stage(9)), "");
  int spawned = 0;
  s.spawner.Step(5, [&](int) { ++spawned; });
  EXPECT_EQ(spawned, 1);
  EXPECT_FLOAT_EQ(s.spawner.createMonsterDuration, WaveSpawner::kSpawnInterval);
  s.spawner.Step(0.3f, [&](int) { ++spawned; });
  EXPECT_EQ(spawned, 1);
  s.spawner.enabled = false;
  s.spawner.Step(1, [&](int) { ++spawned; });
  EXPECT_EQ(spawned, 1) << "switched off, the waves stand still";
}

TEST(WaveSpawnerTest, AFaultyStageIsRefusedWithTheTableAndRowAndNothingChanges) {
  struct Case {
    const char* name;
    StageRowValues stage;
    std::string wave1;
    std::string expected;  // a piece of the reason
  };
  const std::vector<Case> cases = {
      {"wave id without a row",
       {.waveIds = "1,7"},
       "1_1",
       "table Stage, row 9: wave 7 of WaveId is not in table Waves"},
      {"spawn position past Monsters",
       {},
       "2_1",
       "table Waves, row 1: spawn position 2 lies outside the 1 Monsters"},
      {"spawn position 0", {}, "0_1", "table Waves, row 1: spawn position 0"},
      {"malformed spawn list", {}, "1-1", "table Waves, row 1: SpawnConfig can not be read"},
      {"three rewards",
       {.reward = "20_20_30"},
       "1_1",
       "table Stage, row 9: Reward has 3 of its 4 values"},
      {"unknown monster",
       {.monsters = "300101,399999"},
       "1_1",
       "table Stage, row 9: monster 399999 of Monsters"},
      {"unknown elite",
       {.elites = "399998"},
       "1_1",
       "table Stage, row 9: elite 399998 is not in table Monster"},
      {"unknown boss",
       {.bosses = "399997"},
       "1_1",
       "table Stage, row 9: boss 399997 is not in table Monster"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spawning s;
    s.waves[1] = &s.rows.Wave(1, c.wave1);
    // Serves as a mark: a refused Start must leave it at 1.
    s.spawner.createMonsterDuration = 1;
    // Only these three ids are known, so 399997, 399998 and 399999 are each refused in the case
    // that names them.
    std::string reason = s.Start(s.rows.Stage(9, c.stage), {300101, 300201, 301001});
    EXPECT_NE(reason.find(c.expected), std::string::npos) << reason;
    EXPECT_EQ(s.spawner.WaveCount(), 0);
    EXPECT_FLOAT_EQ(s.spawner.createMonsterDuration, 1);
  }
}

}  // namespace
}  // namespace Ombrel
