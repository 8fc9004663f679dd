#pragma once
// Battle levels by id; the greatest id is the last level, after which no level-up happens.
#include "data/stores/combat/hero_level_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataHeroLevel : public DataBase {
 public:
  HeroLevelData* GetHeroLevelData(int id) const { return dicHeroLevelData.Find(id); }
  int GetMaxLevel() const { return maxLevel; }
  const RecordMap<HeroLevelData>& GetAllData() const { return dicHeroLevelData; }

  int maxLevel = 0;

 protected:
  void OnPreload() override;
  // An empty table has no last level and throws.
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRHeroLevel> drHeroLevel;
  RecordMap<HeroLevelData> dicHeroLevelData;
};

}  // namespace Ombrel::Data
