#pragma once
// A train unit's spawn record: its stats, its weapon's skeleton data (set when it has loaded,
// before the show) and what runs once it is shown.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/records/entity_data_with_level_control.h"

namespace eng {
class SkeletonData;
}

namespace Ombrel {

class EntityDataUnit : public EntityDataWithLevelControl {
 public:
  using ShowCallback = std::function<void(EntityUnitLogicBase*)>;

  BattlingUnitPtr BattlingUnit;
  std::shared_ptr<eng::SkeletonData> UnitSkeletonData;
  ShowCallback OnShowSuccess;

  // No skeleton data until SetUnitSkeletonData.
  static EntityDataUnit* Create(BattlingUnitPtr battlingUnit, Vector3 position, float rotation,
                                Ombrel::LevelControl* levelControl, ShowCallback onShowSuccess);
  void SetUnitSkeletonData(std::shared_ptr<eng::SkeletonData> skeletonData);
  void Clear() override;

  // Equipment id -> registered name of its unit logic class.
  static const std::map<int, std::string>& Equip2EntityUnit();
  // The logic class a unit of this equipment is shown with: its entry in the map, or the plain
  // unit for ids the map leaves out.
  static const std::string& UnitLogicClassName(int equipId);
  static constexpr const char* kDefaultUnitLogicClass = "Ombrel.EntityUnitLogicBase";
};

}  // namespace Ombrel
