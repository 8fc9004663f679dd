#include "framework/entity/entity_logic.h"

#include "engine/core/game_object.h"
#include "framework/core/class_registry.h"
#include "framework/entity/entity.h"
#include "framework/log/log.h"

namespace fw {

const std::string& EntityLogic::Name() const { return gameObject().name(); }

void EntityLogic::SetVisible(bool visible) {
  if (!available_) {
    Log::Warning("Entity '{0}' is not available.", Name());
    return;
  }
  if (visible_ == visible) return;
  visible_ = visible;
  InternalSetVisible(visible);
}

void EntityLogic::InternalSetVisible(bool visible) { gameObject().SetActive(visible); }

void EntityLogic::OnInit(void* userData) {
  originalLayer_ = gameObject().layer();
  originalParent_ = gameObject().parent();
}

void EntityLogic::OnShow(void* userData) {
  available_ = true;
  visible_ = gameObject().activeSelf();  // the object as it stands, so SetVisible(true) reaches it
  SetVisible(true);
}

void EntityLogic::OnHide(bool isShutdown, void* userData) {
  gameObject().SetLayer(originalLayer_);
  SetVisible(false);
  available_ = false;
}

void EntityLogic::OnAttachTo(EntityLogic* parentEntity, eng::GameObject* parentObject, void* userData) {
  if (parentObject) gameObject().SetParent(parentObject);
}

void EntityLogic::OnDetachFrom(EntityLogic* parentEntity, void* userData) {
  if (originalParent_ && !originalParent_->IsDestroyed()) gameObject().SetParent(originalParent_);
}

EntityLogicType EntityLogicType::ByName(std::string_view fullName) {
  const ClassRegistry::Entry* entry = ClassRegistry::Find(fullName);
  if (!entry || !ClassRegistry::Create<EntityLogic>(fullName)) return {};  // unknown, or not entity logic
  EntityLogicType type;
  type.type = entry->type;
  type.create = [name = std::string(fullName)] { return ClassRegistry::Create<EntityLogic>(name); };
  return type;
}

EntityLogicType EntityLogicType::ByType(std::type_index type) {
  std::string name = ClassRegistry::NameOf(type);
  return name.empty() ? EntityLogicType{} : ByName(name);
}

}  // namespace fw
