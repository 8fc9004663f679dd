#pragma once
// An electric shock's spawn record: which shock, the vector it spans and what runs when its
// animation ends.
#include <functional>

#include "battle/records/entity_data_with_level_control.h"
#include "battle/records/enum_entity.h"

namespace Ombrel {

class EntityDataShock : public EntityDataWithLevelControl {
 public:
  EnumEntity ShockEntityId = EnumEntity::None;
  eng::Vec2 TargetV{};
  std::function<void()> HitTrigger;

  static EntityDataShock* Create(Ombrel::LevelControl* levelControl, EnumEntity shockEntityId,
                                 Vector3 position, eng::Vec2 targetV,
                                 std::function<void()> hitTrigger);
  void Clear() override;
};

}  // namespace Ombrel
