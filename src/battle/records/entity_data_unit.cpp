/*
 * Fills the unit spawn record and maps an equipment id to the name of a logic class. Create leaves
 * the skeleton data empty for its setter to supply, and Clear drops it together with the stats and
 * the callback.
 */
#include "battle/records/entity_data_unit.h"

#include <utility>

#include "engine/skeleton/skeleton_data.h"

namespace Ombrel {

EntityDataUnit* EntityDataUnit::Create(BattlingUnitPtr battlingUnit, Vector3 position,
                                       float rotation, Ombrel::LevelControl* levelControl,
                                       ShowCallback onShowSuccess) {
  auto* record = Acquire<EntityDataUnit>(levelControl, position, rotation);
  record->BattlingUnit = std::move(battlingUnit);
  record->UnitSkeletonData.reset();
  record->OnShowSuccess = std::move(onShowSuccess);
  return record;
}

void EntityDataUnit::SetUnitSkeletonData(std::shared_ptr<eng::SkeletonData> skeletonData) {
  UnitSkeletonData = std::move(skeletonData);
}

void EntityDataUnit::Clear() {
  EntityDataWithLevelControl::Clear();
  BattlingUnit.reset();
  UnitSkeletonData.reset();
  OnShowSuccess = nullptr;
}

const std::map<int, std::string>& EntityDataUnit::Equip2EntityUnit() {
  // Built once, on the first call, and kept until the program ends, so returned references into it
  // stay valid.
  static const std::map<int, std::string> map = [] {
    std::map<int, std::string> m;
    // Both ends are included: 105 gives "Ombrel.EntityUnit105", while 111 has no entry and takes
    // the fallback.
    for (int id = 100; id <= 110; ++id) m[id] = "Ombrel.EntityUnit" + std::to_string(id);
    return m;
  }();
  return map;
}

const std::string& EntityDataUnit::UnitLogicClassName(int equipId) {
  // The default name is a char pointer, so returning it directly would bind the reference to a
  // temporary string; the static gives it a lasting home.
  static const std::string fallback = kDefaultUnitLogicClass;
  const auto& map = Equip2EntityUnit();
  auto it = map.find(equipId);
  return it == map.end() ? fallback : it->second;
}

}  // namespace Ombrel
