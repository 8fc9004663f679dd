#pragma once
// A coin lying on the route. The controller keeps it from the record's show callback and, when
// the route passes the coin's mark, collects it (hides it) and credits its reward itself. It has
// no update of its own and ignores pause.
#include "battle/level/entity_logic_with_level_control.h"

namespace Ombrel {

class EntityDataMapItem;

class EntityMapCoin : public EntityLogicWithLevelControl {
 public:
  std::string_view TypeName() const override { return "EntityMapCoin"; }

  EntityDataMapItem* entityDataMapItem = nullptr;

  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  // Hides the coin (once per show).
  void Collected();

 private:
  bool collected_ = false;
};

}  // namespace Ombrel
