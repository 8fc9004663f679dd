#pragma once
// Base of every battle entity's logic: takes the battle's controller from the spawn record when
// the entity is shown.
#include <string_view>

#include "shell/framework/logic/entity_logic_with_data.h"

namespace Ombrel {

class LevelControl;

class EntityLogicWithLevelControl : public EntityLogicEx {
 public:
  std::string_view TypeName() const override { return "EntityLogicWithLevelControl"; }
  LevelControl* levelControl = nullptr;

  // The base show; then the controller of a battle record, or "Entity data is invalid.".
  void OnShow(void* userData) override;

 protected:
  // The transform of the descendant at a "/"-separated path of child names, or none.
  eng::Transform* ChildTransform(std::string_view path) const;
};

}  // namespace Ombrel
