#pragma once
// One stat change: which stat, by how much and how it combines with the stat's value.
#include <utility>

#include "base/util/bi_or_f.h"
#include "battle/records/battle_enums.h"

namespace Ombrel {

struct EffectValueInfo {
  EffectValueInfo(EnumEffectType effectType_, BIorF value_, EnumEffectCalculateType calculateType_)
      : effectType(effectType_), value(std::move(value_)), calculateType(calculateType_) {}

  EnumEffectType effectType;
  BIorF value;
  EnumEffectCalculateType calculateType;
};

}  // namespace Ombrel
