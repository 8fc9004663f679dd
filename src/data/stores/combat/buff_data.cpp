#include "data/stores/combat/buff_data.h"

#include "data/stores/combat/inner_formats.h"
#include "framework/log/log.h"

namespace Ombrel::Data {

BuffData::BuffData(const DRBuff* row)
    : dRBuff(row),
      buffValue_(InnerFormats::ParseFloatList(row->BuffValue())),
      preBuff_(InnerFormats::ParseCountPairs(row->PreBuff())),
      conflictBuff_(InnerFormats::ParseIdList(row->ConflictBuff())) {}

float BuffData::GetBuffValue(int index) const {
  if (index < 0 || index >= static_cast<int>(buffValue_.size())) {
    fw::Log::Error("Buff '{0}' has no BuffValue at index '{1}'.", Id(), index);
    return 0.0f;
  }
  return buffValue_[static_cast<size_t>(index)];
}

}  // namespace Ombrel::Data
