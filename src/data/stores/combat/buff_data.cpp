/*
 * Parses a buff's list columns once, at construction, and reads single values with a bounds check.
 */
#include "data/stores/combat/buff_data.h"

#include "data/stores/combat/checked_index.h"
#include "data/stores/combat/inner_formats.h"

namespace Ombrel::Data {

// The row is not owned; it must not be null and must outlive this record.
BuffData::BuffData(const DRBuff* row)
    : dRBuff(row),
      buffValue_(InnerFormats::ParseFloatList(row->BuffValue())),
      preBuff_(InnerFormats::ParseCountPairs(row->PreBuff())),
      conflictBuff_(InnerFormats::ParseIdList(row->ConflictBuff())) {}

float BuffData::GetBuffValue(int index) const {
  return CheckedAt(buffValue_, index, "Buff", Id(), "BuffValue");
}

}  // namespace Ombrel::Data
