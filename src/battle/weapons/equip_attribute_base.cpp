/*
 * Carries what the family sets share: reading table values, turning them into counts, adding
 * carriages and passing a taken buff on. A family's constructor reads its record through EV; later
 * GetNewBuff fetches the buff's record from the host, and ApplyBuff reads that through BV.
 */
#include "battle/weapons/equip_attribute_base.h"

#include <cmath>
#include <limits>

#include "battle/weapons/equip_attribute_host.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/equip_data.h"
#include "framework/log/log.h"

namespace Ombrel {

// Both pointers are kept as given and not owned, so the host and the record must outlive the set's
// use of them.
EquipAttributeBase::EquipAttributeBase(IEquipAttributeHost* levelControl_,
                                       const Data::EquipData* equipData_)
    : levelControl(levelControl_), equipData(equipData_) {}

float EquipAttributeBase::EV(int index) const {
  if (!equipData) {
    fw::Log::Error("A weapon attribute set has no equipment record; EquipValues[{0}] reads 0.",
                   index);
    return 0;
  }
  return equipData->GetEquipValue(index);
}

void EquipAttributeBase::GetNewBuff(int buffId) {
  if (!levelControl) return;
  GainedBuff gained;
  // ApplyBuff takes a reference, so it runs only with a record in hand. The gained count isn't
  // read: one call applies the effect once.
  if (!levelControl->CheckBuffUseful(buffId, gained) || !gained.data) return;
  ApplyBuff(buffId, *gained.data);
}

float EquipAttributeBase::BV(const Data::BuffData& data, int index) {
  return data.GetBuffValue(index);
}

int EquipAttributeBase::ToCount(float value) {
  // NaN would fail both comparisons below and reach the cast, where its conversion is undefined.
  if (std::isnan(value)) return 0;
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  // Casting a float outside the int range is undefined, so both ends are held first; in between,
  // 2.9 gives 2 and -2.9 gives -2.
  if (value >= kMax) return std::numeric_limits<int>::max();
  if (value <= -kMax) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void EquipAttributeBase::AddCarriages(int equipId, float count) {
  // An infinite count would give the loop below no end, and NaN is no count at all.
  if (!std::isfinite(count)) {
    fw::Log::Error("Weapon family '{0}': a carriage count of '{1}' adds no carriage.", equipId,
                   count);
    return;
  }
  // A fraction adds a whole carriage here, unlike in ToCount: 2.5 adds three (i = 0, 1, 2), and 0
  // or less adds none.
  for (int i = 0; static_cast<float>(i) < count; ++i) AddCarriage(equipId);
}

void EquipAttributeBase::AddCarriage(int equipId) {
  if (levelControl) levelControl->CreateTrainCarriage(equipId);
}

}  // namespace Ombrel
