#pragma once
// A monster's spawn record: its battle stats and what runs once it is shown.
#include <functional>

#include "battle/records/entity_data_with_level_control.h"

namespace Ombrel {

class EntityDataMonster : public EntityDataWithLevelControl {
 public:
  using ShowCallback = std::function<void(EntityMonsterLogicBase*)>;

  // Replaced by a rebuilt copy whenever the monster's statuses change its stats.
  BattlingMonsterPtr BattlingMonster;
  ShowCallback OnShowSuccess;

  static EntityDataMonster* Create(BattlingMonsterPtr battlingMonster, Vector3 position,
                                   Ombrel::LevelControl* levelControl, ShowCallback onShowSuccess);
  void SetBattlingMonster(BattlingMonsterPtr battlingMonster);
  void Clear() override;
};

}  // namespace Ombrel
