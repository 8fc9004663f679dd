/*
 * Builds and feeds a battle's attribute sets from a single table of constructors.
 * CreateEquipAttributes walks the table, looks up the record for an id and makes the set;
 * DeliverBuff later hands a picked id to every set, and each set's own ApplyBuff decides whether
 * the id concerns it.
 */
#include "battle/weapons/equip_attribute_class_dic.h"

#include "battle/weapons/equip_attribute_100.h"
#include "battle/weapons/equip_attribute_101.h"
#include "battle/weapons/equip_attribute_102.h"
#include "battle/weapons/equip_attribute_103.h"
#include "battle/weapons/equip_attribute_104.h"
#include "battle/weapons/equip_attribute_105.h"
#include "battle/weapons/equip_attribute_106.h"
#include "battle/weapons/equip_attribute_107.h"
#include "battle/weapons/equip_attribute_108.h"
#include "battle/weapons/equip_attribute_109.h"
#include "battle/weapons/equip_attribute_110.h"
#include "framework/log/log.h"

namespace Ombrel {

namespace {
template <class T>
std::unique_ptr<EquipAttributeBase> Make(IEquipAttributeHost* levelControl,
                                         const Data::EquipData* equipData) {
  // Made as its own type but returned as a base pointer, so the map owns the set and deletes it
  // through the virtual destructor.
  return std::make_unique<T>(levelControl, equipData);
}
template <class T>
std::pair<const int, EquipAttributeConstructor> Entry() {
  // Key and type come from the same T, which is what lets FindEquipAttribute cast by id. Were two
  // classes to share a kEquipId, the map would keep one entry and drop the other.
  return {T::kEquipId, &Make<T>};
}
}  // namespace

const std::map<int, EquipAttributeConstructor>& EquipAttributeClassDic() {
  // Built once, on the first call, then shared. A new family needs its include above and an entry
  // here.
  static const std::map<int, EquipAttributeConstructor> dic = {
      Entry<EquipAttribute100>(), Entry<EquipAttribute101>(), Entry<EquipAttribute102>(),
      Entry<EquipAttribute103>(), Entry<EquipAttribute104>(), Entry<EquipAttribute105>(),
      Entry<EquipAttribute106>(), Entry<EquipAttribute107>(), Entry<EquipAttribute108>(),
      Entry<EquipAttribute109>(), Entry<EquipAttribute110>(),
  };
  return dic;
}

EquipAttributeMap CreateEquipAttributes(
    IEquipAttributeHost* levelControl,
    const std::function<const Data::EquipData*(int)>& getEquipData) {
  EquipAttributeMap sets;
  for (const auto& [equipId, construct] : EquipAttributeClassDic()) {
    // Calling an empty std::function throws, so an empty one counts as having no record.
    const Data::EquipData* equipData = getEquipData ? getEquipData(equipId) : nullptr;
    if (!equipData)
      fw::Log::Error("No equipment record '{0}' for its weapon attribute set.", equipId);
    // Made even without a record, so a lookup by id finds a set for every family in the table.
    sets.emplace(equipId, construct(levelControl, equipData));
  }
  return sets;
}

void DeliverBuff(const EquipAttributeMap& sets, int buffId) {
  // The loop doesn't stop at the first set that reacts, because some ids concern two: 10808
  // changes both the 106 and the 108 set.
  for (const auto& [equipId, set] : sets) set->GetNewBuff(buffId);
}

}  // namespace Ombrel
