/*
 * Loads the Monster table and keeps one record per row under the row's id, from OnLoad until
 * OnUnload clears the map.
 */
#include "data/stores/combat/data_monster.h"

namespace Ombrel::Data {

void DataMonster::OnPreload() { LoadDataTable("Monster"); }

void DataMonster::OnLoad() {
  drMonster = GetLoadedTable<DRMonster>();
  dicMonsterData.Clear();
  for (DRMonster* row : drMonster.GetAllDataRows())
    dicMonsterData.Add(row->Id(), std::make_unique<MonsterData>(row));
}

void DataMonster::OnUnload() {
  Tables().DestroyDataTable<DRMonster>();
  drMonster = {};
  dicMonsterData.Clear();
}

}  // namespace Ombrel::Data
