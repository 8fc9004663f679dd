/*
 * Parses a weapon family's base values once at construction and reads them, and the feature texts,
 * with index checks.
 */
#include "data/stores/combat/equip_data.h"

#include "data/stores/combat/checked_index.h"
#include "data/stores/combat/inner_formats.h"
#include "framework/log/log.h"

namespace Ombrel::Data {

EquipData::EquipData(const DREquip* row)
    : dREquip(row), equipValues_(InnerFormats::ParseFloatList(row->EquipValues())) {}

float EquipData::GetEquipValue(int index) const {
  return CheckedAt(equipValues_, index, "Equip", Id(), "EquipValues");
}

std::pair<std::string, int> EquipData::GetUnlockBuffDesc(int index) const {
  if (index < 0 || index >= dREquip->UnlockBuffDescCount()) {
    fw::Log::Error("Equip '{0}' has no feature text at index '{1}'.", Id(), index);
    return {"", 0};
  }
  // Unlike the base values, the text is parsed on each call, so a malformed buff id surfaces here
  // and not at load.
  return InnerFormats::ParseFeatureText(dREquip->GetUnlockBuffDescAt(index));
}

}  // namespace Ombrel::Data
