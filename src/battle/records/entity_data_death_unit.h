#pragma once
// A corpse's record: the controller and where the unit died. It derives from the shell's record
// directly (it never carries the battle's other fields).
#include "battle/records/battle_record_types.h"
#include "shell/framework/entity/entity_data.h"

namespace Ombrel {

class EntityDataDeathUnit : public EntityData {
 public:
  Ombrel::LevelControl* LevelControl = nullptr;

  // Placed at (deathPos, 0); userData is accepted and not stored.
  static EntityDataDeathUnit* Create(Ombrel::LevelControl* levelControl, eng::Vec2 deathPos,
                                     void* userData);
  void Clear() override;
};

}  // namespace Ombrel
