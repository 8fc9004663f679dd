#include "data/stores/combat/stage_data.h"

#include "data/stores/combat/inner_formats.h"
#include "framework/log/log.h"

namespace Ombrel::Data {

StageData::StageData(const DRStage* row) : dRStage(row), reward_(InnerFormats::ParseRewardQuad(row->Reward())) {}

int StageData::GetReward(int index) const {
  if (index < 0 || index >= static_cast<int>(reward_.size())) {
    fw::Log::Error("Stage '{0}' has no Reward at index '{1}'.", Id(), index);
    return 0;
  }
  return reward_[static_cast<size_t>(index)];
}

std::vector<std::pair<int, int>> WavesData::SpawnConfig() const { return InnerFormats::ParseSpawnPairs(dRWaves->SpawnConfig()); }

}  // namespace Ombrel::Data
