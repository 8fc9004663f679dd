/*
 * Turns a stage's table rows into a timed sequence of normal monsters. Start checks all rows
 * before it touches any state, then loads the first wave; Step counts one timer down, hands at
 * most one monster id per call to the callback and moves to the next wave when the current one is
 * used up.
 */
#include "battle/level/wave_spawner.h"

#include <fmt/format.h>

#include "data/stores/combat/stage_data.h"
#include "data/tables/table_error.h"

namespace Ombrel {

// Also sets enabled back to true, and Start calls it, so a caller that wants no spawns must switch
// them off after Start.
void WaveSpawner::Reset() {
  currentStageWaveIndex = 0;
  currentSpawnConfig.clear();
  currentWaveDifficulty = 1;
  totalMonsterNum = spawnedMonsterNum = 0;
  waves_.clear();
  monsters_.clear();
  lastSpawnWave_ = 0;
  enabled = true;
}

std::string WaveSpawner::Start(const Data::StageData& stage, const WaveLookup& lookup,
                               const MonsterExists& monsterExists) {
  const int id = stage.Id();
  auto fault = [id](const std::string& what) {
    return fmt::format("table Stage, row {}: {}", id, what);
  };
  if (stage.WaveId().empty()) return fault("WaveId lists no wave");
  if (stage.Elites().empty()) return fault("Elites has no element 0");
  if (stage.Bosses().empty()) return fault("Bosses has no element 0");
  // Rewards 0 to 2 belong to the map coins, and the win reads one more.
  if (stage.Reward().size() < 4)
    return fault(fmt::format("Reward has {} of its 4 values", stage.Reward().size()));
  const std::vector<int>& monsters = stage.Monsters();
  // An empty monsterExists turns the id checks off.
  auto missing = [&](int monsterId) { return monsterExists && !monsterExists(monsterId); };
  for (int monsterId : monsters)
    if (missing(monsterId))
      return fault(fmt::format("monster {} of Monsters is not in table Monster", monsterId));
  if (missing(stage.Elites()[0]))
    return fault(fmt::format("elite {} is not in table Monster", stage.Elites()[0]));
  if (missing(stage.Bosses()[0]))
    return fault(fmt::format("boss {} is not in table Monster", stage.Bosses()[0]));

  // Built in a local list, so a fault in a later wave leaves the running stage as it was.
  std::vector<Wave> waves;
  for (int waveId : stage.WaveId()) {
    const Data::WavesData* row = lookup ? lookup(waveId) : nullptr;
    if (!row) return fault(fmt::format("wave {} of WaveId is not in table Waves", waveId));
    Wave wave;
    try {
      wave.spawnConfig = row->SpawnConfig();
    } catch (const DataTableError& e) {
      return fmt::format("table Waves, row {}: SpawnConfig can not be read ({})", waveId, e.what());
    }
    for (auto [position, count] : wave.spawnConfig) {
      // Positions count from 1: with 3 monsters 1 to 3 pass, 0 and 4 are faults. Step relies on
      // this when it indexes with position - 1.
      if (position < 1 || position > static_cast<int>(monsters.size()))
        return fmt::format(
            "table Waves, row {}: spawn position {} lies outside the {} Monsters of stage {}",
            waveId, position, monsters.size(), id);
      if (count < 0)
        return fmt::format("table Waves, row {}: spawn count {} is negative", waveId, count);
    }
    wave.difficulty = row->WaveDifficulty();
    waves.push_back(std::move(wave));
  }
  // Must come before the assignments, as it clears both lists.
  Reset();
  waves_ = std::move(waves);
  monsters_ = monsters;
  LoadWave(0);
  // At 0 the first Step spawns at once.
  createMonsterDuration = 0;
  return {};
}

void WaveSpawner::LoadWave(int index) {
  const Wave& wave = waves_[index];
  currentSpawnConfig = wave.spawnConfig;
  currentWaveDifficulty = wave.difficulty;
  totalMonsterNum = 0;
  for (auto [position, count] : currentSpawnConfig) totalMonsterNum += count;
  spawnedMonsterNum = 0;
}

void WaveSpawner::Step(float dt, const Spawn& spawn) {
  if (waves_.empty() || !enabled) return;
  createMonsterDuration -= dt;
  if (createMonsterDuration > 0) return;
  // The running sum finds the entry whose turn it is. With (2, 3), (1, 2) the first three spawns
  // take position 2 (sum 3); at 3 spawned the sum must reach 5, so the next two take position 1.
  int sum = 0;
  for (auto [position, count] : currentSpawnConfig) {
    sum += count;
    if (spawnedMonsterNum < sum) {
      // Set, not added: a long frame never brings the next spawn forward.
      createMonsterDuration = kSpawnInterval;
      ++spawnedMonsterNum;
      // Set before the callback, which reads it through LastSpawnWave().
      lastSpawnWave_ = currentStageWaveIndex;
      if (spawn) spawn(monsters_[position - 1]);
      break;
    }
  }
  // Runs in the same step as the wave's last spawn, so 3 s replaces the 0.4 s just set. An empty
  // wave passes straight through here. The last wave stays current, which keeps AllSpawned() true.
  if (spawnedMonsterNum >= totalMonsterNum && !IsLastWave()) {
    ++currentStageWaveIndex;
    LoadWave(currentStageWaveIndex);
    createMonsterDuration = kWaveInterval;
  }
}

}  // namespace Ombrel
