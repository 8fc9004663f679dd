/*
 * Loads the Unit table into records keyed by row id, rebuilding the map on load and emptying it on
 * unload.
 */
#include "data/stores/combat/data_unit.h"

namespace Ombrel::Data {

void DataUnit::OnPreload() { LoadDataTable("Unit"); }

void DataUnit::OnLoad() {
  drUnit = GetLoadedTable<DRUnit>();
  dicUnitData.Clear();
  for (DRUnit* row : drUnit.GetAllDataRows())
    dicUnitData.Add(row->Id(), std::make_unique<UnitData>(row));
}

void DataUnit::OnUnload() {
  Tables().DestroyDataTable<DRUnit>();
  drUnit = {};
  dicUnitData.Clear();
}

}  // namespace Ombrel::Data
