#pragma once
// A monster projectile's spawn record: the shot's data and the point it lands on.
#include "battle/records/entity_data_with_level_control.h"

namespace Ombrel {

class EntityDataMonsterBallisticObject : public EntityDataWithLevelControl {
 public:
  MonsterBallisticDataPtr BallisticData;
  eng::Vec2 TargetPos{};

  // Placed at (startPos, 0) with no rotation.
  static EntityDataMonsterBallisticObject* Create(Ombrel::LevelControl* levelControl,
                                                  MonsterBallisticDataPtr ballisticData,
                                                  eng::Vec2 startPos, eng::Vec2 targetPos);
  void Clear() override;
};

}  // namespace Ombrel
