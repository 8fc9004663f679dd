/*
 * Parses a stage's rewards once at construction and routes the indexed reads through one checked
 * helper that is told the table, id and column.
 */
#include "data/stores/combat/stage_data.h"

#include "data/stores/combat/checked_index.h"
#include "data/stores/combat/inner_formats.h"

namespace Ombrel::Data {

StageData::StageData(const DRStage* row)
    : dRStage(row), reward_(InnerFormats::ParseRewardQuad(row->Reward())) {}

int StageData::GetReward(int index) const {
  return CheckedAt(reward_, index, "Stage", Id(), "Reward");
}
int StageData::GetWaveId(int index) const {
  return CheckedAt(WaveId(), index, "Stage", Id(), "WaveId");
}
// Positions count from 1, so position 2 reads Monsters[1].
int StageData::GetSpawnMonster(int position) const {
  return CheckedAt(Monsters(), position - 1, "Stage", Id(), "Monsters");
}
int StageData::GetElite(int index) const {
  return CheckedAt(Elites(), index, "Stage", Id(), "Elites");
}
int StageData::GetBoss(int index) const {
  return CheckedAt(Bosses(), index, "Stage", Id(), "Bosses");
}

// Parsing happens on each call, so callers that need the list repeatedly should keep it.
std::vector<std::pair<int, int>> WavesData::SpawnConfig() const {
  return InnerFormats::ParseSpawnPairs(dRWaves->SpawnConfig());
}

}  // namespace Ombrel::Data
