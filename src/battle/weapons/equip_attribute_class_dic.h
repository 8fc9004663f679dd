#pragma once
// The weapon families' attribute sets of one battle: the one table from equipment id to set
// constructor (100 to 110), the making of every set at a battle's start and the delivery of a
// picked buff to each of them.
#include <functional>
#include <map>
#include <memory>

#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

using EquipAttributeConstructor = std::unique_ptr<EquipAttributeBase> (*)(
    IEquipAttributeHost* levelControl, const Data::EquipData* equipData);
// By equipment id; iteration runs from 100 to 110.
using EquipAttributeMap = std::map<int, std::unique_ptr<EquipAttributeBase>>;

// Equipment id -> constructor of its family's set, 100 to 110.
const std::map<int, EquipAttributeConstructor>& EquipAttributeClassDic();

// Every family's set, also for families without a carriage, made in order 100 to 110 from the
// record getEquipData gives for the id (a missing record is logged; its set reads 0 from it).
EquipAttributeMap CreateEquipAttributes(
    IEquipAttributeHost* levelControl,
    const std::function<const Data::EquipData*(int)>& getEquipData);

// Offers a picked buff to every set in map order.
void DeliverBuff(const EquipAttributeMap& sets, int buffId);

// The family set T (by its kEquipId) of a battle, or none.
template <class T>
T* FindEquipAttribute(const EquipAttributeMap& sets) {
  auto it = sets.find(T::kEquipId);
  return it == sets.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace Ombrel
