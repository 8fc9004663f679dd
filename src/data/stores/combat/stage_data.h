#pragma once
// One stage (its waves, monsters and rewards) and one wave.
#include <string>
#include <utility>
#include <vector>

#include "base/events/game_enums.h"
#include "data/tables/dr_stage.h"
#include "data/tables/dr_waves.h"

namespace Ombrel::Data {

class StageData {
 public:
  // The reward index of the three map coins (at 25 %, 50 % and 75 % of the route) and of a win.
  static constexpr int kWinRewardIndex = 3;

  // Parses Reward; a malformed cell throws DataTableError.
  explicit StageData(const DRStage* row);

  int Id() const { return dRStage->Id(); }
  LevelType Type() const { return static_cast<LevelType>(dRStage->Type()); }
  const std::vector<int>& WaveId() const { return dRStage->WaveId(); }
  const std::string& Name() const { return dRStage->Name(); }
  const std::string& BattleMap() const { return dRStage->BattleMap(); }
  const std::string& StageIcon() const { return dRStage->StageIcon(); }
  const std::vector<int>& Monsters() const { return dRStage->Monsters(); }
  const std::vector<int>& Elites() const { return dRStage->Elites(); }
  const std::vector<int>& Bosses() const { return dRStage->Bosses(); }
  float Difficulty() const { return dRStage->Difficulty(); }

  // Coins of map coins 0 to 2, then of a win (index 3).
  const std::vector<int>& Reward() const { return reward_; }
  // Reward[index]; a missing entry logs an error naming the stage and reads as 0.
  int GetReward(int index) const;
  // The same checked reads of the arrays the battle indexes: WaveId[index]; the monster at a
  // SpawnConfig position (from 1) of Monsters; Elites[index] and Bosses[index] (0: the half-way
  // elite and the route-end boss). Each gives 0 with a logged error when the table lacks it.
  int GetWaveId(int index) const;
  int GetSpawnMonster(int position) const;
  int GetElite(int index = 0) const;
  int GetBoss(int index = 0) const;

  const DRStage* dRStage;

 private:
  std::vector<int> reward_;
};

class WavesData {
 public:
  explicit WavesData(const DRWaves* row) : dRWaves(row) {}
  int Id() const { return dRWaves->Id(); }
  float WaveDifficulty() const { return dRWaves->WaveDifficulty(); }
  // A new list on every call: (position in the stage's Monsters, from 1; count). A malformed
  // cell throws DataTableError here.
  std::vector<std::pair<int, int>> SpawnConfig() const;

  const DRWaves* dRWaves;
};

}  // namespace Ombrel::Data
