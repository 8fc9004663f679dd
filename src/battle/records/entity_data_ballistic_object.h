#pragma once
// A unit projectile's spawn record: its shared flight and damage data, where it starts and where
// it aims, and what to run once it is shown.
#include <functional>
#include <map>
#include <string>

#include "battle/records/entity_data_with_level_control.h"
#include "battle/records/enum_entity.h"

namespace Ombrel {

class EntityDataBallisticObject : public EntityDataWithLevelControl {
 public:
  using ShowCallback = std::function<void(EntityLogicEx*)>;

  BallisticContextPtr BallisticContext;
  eng::Vec2 StartPos{};
  eng::Vec2 TargetPos{};
  ShowCallback OnShowSuccess;

  // Placed at (startPos, 0) with no rotation.
  static EntityDataBallisticObject* Create(Ombrel::LevelControl* levelControl,
                                           BallisticContextPtr ballisticContext, eng::Vec2 startPos,
                                           eng::Vec2 targetPos, ShowCallback onShowSuccess);
  void UpdateTarget(eng::Vec2 startPos, eng::Vec2 targetPos);
  void Clear() override;

  // Projectile entity -> registered name of its logic class.
  static const std::map<EnumEntity, std::string>& Equip2EntityBallistic();
  // The logic class a projectile entity is shown with: its entry in the map, or the plain
  // projectile model for ids the map leaves out.
  static const std::string& BallisticLogicClassName(EnumEntity ballisticEntityId);
  static constexpr const char* kDefaultBallisticLogicClass =
      "Ombrel.EntityPublicBallisticLogicBase";
};

}  // namespace Ombrel
