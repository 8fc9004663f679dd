#pragma once
// Stages and waves by id; the greatest stage id is the last stage.
#include "data/stores/combat/stage_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataLevel : public DataBase {
 public:
  // The record; an absent id logs an error and gives nullptr.
  StageData* GetStageData(int id) const;
  WavesData* GetWavesData(int id) const { return dicWavesData.Find(id); }
  int GetMaxStage() const { return maxStage; }
  const RecordMap<StageData>& GetAllStageData() const { return dicStageData; }

  int maxStage = 0;

 protected:
  void OnPreload() override;
  // An empty Stage table has no last stage and throws.
  void OnLoad() override;
  // Releases both tables and maps.
  void OnUnload() override;

 private:
  fw::DataTable<DRStage> drStage;
  fw::DataTable<DRWaves> drWaves;
  RecordMap<StageData> dicStageData;
  RecordMap<WavesData> dicWavesData;
};

}  // namespace Ombrel::Data
