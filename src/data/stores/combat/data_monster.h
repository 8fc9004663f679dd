/*
 * Keeps the monster table and the records built from it together. The records belong to the map,
 * so pointers from the lookups end with the next load or unload.
 */
#pragma once
// Monsters by id.
#include "data/stores/combat/monster_data.h"
#include "data/stores/data_base.h"
#include "data/stores/record_map.h"

namespace Ombrel::Data {

class DataMonster : public DataBase {
 public:
  MonsterData* GetMonsterData(int id) const { return dicMonsterData.Find(id); }
  const RecordMap<MonsterData>& GetAllData() const { return dicMonsterData; }

 protected:
  void OnPreload() override;
  void OnLoad() override;
  void OnUnload() override;

 private:
  fw::DataTable<DRMonster> drMonster;
  RecordMap<MonsterData> dicMonsterData;
};

}  // namespace Ombrel::Data
