#pragma once
// The waves of one stage: the normal monsters of each wave are spawned one after another, 0.4 s
// apart, and the next wave begins 3 s after the last spawn of the previous one (an empty wave
// included). Each wave's spawn list is read from its table row once, when the stage starts; the
// stage's rows are checked then, so a spawn never reads past a list.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Ombrel {

namespace Data {
class StageData;
class WavesData;
}  // namespace Data

class WaveSpawner {
 public:
  static constexpr float kSpawnInterval = 0.4f;
  static constexpr float kWaveInterval = 3.0f;

  using WaveLookup = std::function<const Data::WavesData*(int waveId)>;
  using MonsterExists = std::function<bool(int monsterId)>;
  using Spawn = std::function<void(int monsterId)>;

  // The running wave, as the battle keeps it.
  int currentStageWaveIndex = 0;
  std::vector<std::pair<int, int>>
      currentSpawnConfig;  // (position in the stage's Monsters, from 1; count)
  float currentWaveDifficulty = 1;
  int totalMonsterNum = 0;    // normal monsters of the current wave
  int spawnedMonsterNum = 0;  // of them spawned so far
  float createMonsterDuration = 1;
  // Off, the stage spawns nothing: no wave, elite or boss (the simulator's scenarios can switch
  // them off).
  bool enabled = true;

  // Back to no stage (the controller's state before any battle).
  void Reset();
  // Reads and checks the stage's waves and loads wave 0 with the timer at 0. On a fault (a wave
  // id without a row, a malformed spawn list, a spawn position outside Monsters, no Elites[0] or
  // Bosses[0], fewer than four rewards, a monster id the monster store lacks) nothing changes and
  // the reason, naming the table and row, comes back; empty on success.
  std::string Start(const Data::StageData& stage, const WaveLookup& waves,
                    const MonsterExists& monsterExists);

  // One battling frame of dt battle seconds: at most one normal monster, then the wave change.
  void Step(float dt, const Spawn& spawn);

  int WaveCount() const { return static_cast<int>(waves_.size()); }
  bool IsLastWave() const { return currentStageWaveIndex + 1 >= WaveCount(); }
  // The last wave is current and fully spawned.
  bool AllSpawned() const { return IsLastWave() && spawnedMonsterNum >= totalMonsterNum; }
  // Which wave spawned the monster of the last Spawn call (0 = the first).
  int LastSpawnWave() const { return lastSpawnWave_; }

 private:
  struct Wave {
    std::vector<std::pair<int, int>> spawnConfig;
    float difficulty = 1;
  };
  void LoadWave(int index);

  std::vector<Wave> waves_;
  std::vector<int> monsters_;  // the stage's Monsters
  int lastSpawnWave_ = 0;
};

}  // namespace Ombrel
