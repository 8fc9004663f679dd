/*
 * Loads the Stage and Waves tables into separate maps by id and finds the greatest stage id. Both
 * tables are requested in OnPreload, because OnLoad reads them one after the other.
 */
#include "data/stores/combat/data_level.h"

#include <algorithm>

#include "framework/log/log.h"

namespace Ombrel::Data {

// Logging does not stop the caller, so the result still needs a null check.
StageData* DataLevel::GetStageData(int id) const {
  StageData* record = dicStageData.Find(id);
  if (!record) fw::Log::Error("未找到stage数据!!! stageId:{0}", id);
  return record;
}

void DataLevel::OnPreload() {
  LoadDataTable("Stage");
  LoadDataTable("Waves");
}

void DataLevel::OnLoad() {
  drStage = GetLoadedTable<DRStage>();
  dicStageData.Clear();
  for (DRStage* row : drStage.GetAllDataRows())
    dicStageData.Add(row->Id(), std::make_unique<StageData>(row));
  drWaves = GetLoadedTable<DRWaves>();
  dicWavesData.Clear();
  for (DRWaves* row : drWaves.GetAllDataRows())
    dicWavesData.Add(row->Id(), std::make_unique<WavesData>(row));
  // Only stages are checked, since front() below needs one; an empty Waves table does not throw
  // here.
  if (dicStageData.Count() == 0)
    throw fw::FrameworkException("Stage has no rows: there is no last stage.");
  maxStage = dicStageData.Values().front()->Id();
  for (StageData* record : dicStageData.Values()) maxStage = std::max(maxStage, record->Id());
}

void DataLevel::OnUnload() {
  Tables().DestroyDataTable<DRStage>();
  Tables().DestroyDataTable<DRWaves>();
  drStage = {};
  drWaves = {};
  dicStageData.Clear();
  dicWavesData.Clear();
}

}  // namespace Ombrel::Data
