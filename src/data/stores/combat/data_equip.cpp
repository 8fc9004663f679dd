/*
 * Turns the rows of the Equip table into records keyed by id, and can list them without the base
 * family.
 */
#include "data/stores/combat/data_equip.h"

namespace Ombrel::Data {

std::vector<EquipData*> DataEquip::GetAllEquipDataWithoutBase() const {
  std::vector<EquipData*> out;
  // The map keeps ownership of the records, so the returned pointers go stale once OnLoad or
  // OnUnload clears it.
  for (EquipData* equip : dicEquipData.Values())
    if (equip->Id() != kBaseEquipId) out.push_back(equip);
  return out;
}

void DataEquip::OnPreload() { LoadDataTable("Equip"); }

void DataEquip::OnLoad() {
  drEquip = GetLoadedTable<DREquip>();
  dicEquipData.Clear();
  for (DREquip* row : drEquip.GetAllDataRows())
    dicEquipData.Add(row->Id(), std::make_unique<EquipData>(row));
}

void DataEquip::OnUnload() {
  Tables().DestroyDataTable<DREquip>();
  drEquip = {};
  dicEquipData.Clear();
}

}  // namespace Ombrel::Data
