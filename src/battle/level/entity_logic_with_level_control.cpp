/*
 * Binds a shown entity to the battle's controller through its spawn record and finds descendants
 * by path.
 */
#include "battle/level/entity_logic_with_level_control.h"

#include "battle/records/entity_data_with_level_control.h"
#include "engine/core/game_object.h"
#include "framework/log/log.h"

namespace Ombrel {

void EntityLogicWithLevelControl::OnShow(void* userData) {
  EntityLogicEx::OnShow(userData);
  auto* record = dynamic_cast<EntityDataWithLevelControl*>(m_EntityData);
  if (!record) {
    // Entities are shown again after a hide, so the controller of an earlier show must not stay
    // behind.
    levelControl = nullptr;
    fw::Log::Error("Entity data is invalid.");
    return;
  }
  levelControl = record->LevelControl;
}

eng::Transform* EntityLogicWithLevelControl::ChildTransform(std::string_view path) const {
  eng::GameObject* child = gameObject().Find(path);
  return child ? &child->transform() : nullptr;
}

}  // namespace Ombrel
