/*
 * Supplies the default behaviour of entity logic and builds logic types from registered classes.
 * OnInit records the object's layer and parent, which OnHide and OnDetachFrom later restore, so an
 * override that skips the base OnInit leaves them nothing valid to restore.
 */
#include "framework/entity/entity_logic.h"

#include "engine/core/game_object.h"
#include "framework/core/class_registry.h"
#include "framework/entity/entity.h"
#include "framework/log/log.h"

namespace fw {

void EntityLogic::OnInit(void* userData) {
  originalLayer_ = gameObject().layer();
  originalParent_ = gameObject().parent();
}

void EntityLogic::OnShow(void* userData) { BeginShown(); }

void EntityLogic::OnHide(bool isShutdown, void* userData) {
  gameObject().SetLayer(originalLayer_);
  EndShown();
}

void EntityLogic::OnAttachTo(EntityLogic* parentEntity, eng::GameObject* parentObject,
                             void* userData) {
  if (parentObject) gameObject().SetParent(parentObject);
}

void EntityLogic::OnDetachFrom(EntityLogic* parentEntity, void* userData) {
  // Without a surviving original parent, the object keeps its current one.
  if (originalParent_ && !originalParent_->IsDestroyed()) gameObject().SetParent(originalParent_);
}

EntityLogicType EntityLogicType::ByName(std::string_view fullName) {
  const ClassRegistry::Entry* entry = ClassRegistry::Find(fullName);
  // Creates a throwaway instance just to learn whether the class really is entity logic.
  if (!entry || !ClassRegistry::Create<EntityLogic>(fullName))
    return {};  // unknown, or not entity logic
  EntityLogicType type;
  type.type = entry->type;
  // Captures its own copy of the name, since the viewed text may be gone when create is called.
  type.create = [name = std::string(fullName)] { return ClassRegistry::Create<EntityLogic>(name); };
  return type;
}

EntityLogicType EntityLogicType::ByType(std::type_index type) {
  std::string name = ClassRegistry::NameOf(type);
  return name.empty() ? EntityLogicType{} : ByName(name);
}

}  // namespace fw
