#pragma once
// Entity logic bases of the game. EntityLogicWithData applies the spawn record when the entity
// is shown and gives it back to the pool when it is hidden; EntityLogicEx adds an event
// subscriber, an entity loader and an item loader, made on first use and released when the
// entity hides.

#include "base/item_module/item_logic.h"
#include "framework/entity/entity_logic.h"
#include "shell/framework/entity/entity_data.h"
#include "shell/framework/logic/logic_helpers.h"

namespace eng {
class SkeletonAnimation;
}

namespace Ombrel {

class EntityLogicWithData : public fw::EntityLogic {
 public:
  std::string_view TypeName() const override { return "EntityLogicWithData"; }
  // The framework entity's id: the serial id of the show.
  int Id() const;
  EntityData* m_EntityData = nullptr;
  // The entity object's animation component (taken once at init), or none.
  eng::SkeletonAnimation* CachedAnimation = nullptr;

  void OnInit(void* userData) override;
  // The user data must be a spawn record (else "Entity data is invalid." and nothing more); its
  // place is applied: name "[Entity {id}]", local position, rotation, scale 1.
  void OnShow(void* userData) override;
  // The record goes back to the pool; the reference to it is dropped.
  void OnHide(bool isShutdown, void* userData) override;
};

class EntityLogicEx : public EntityLogicWithData, public LogicHelpers<EntityLogicEx> {
 public:
  std::string_view TypeName() const override { return "EntityLogicEx"; }
  // EntityLogicWithData's hide, then the helpers' release.
  void OnHide(bool isShutdown, void* userData) override;
};

}  // namespace Ombrel
