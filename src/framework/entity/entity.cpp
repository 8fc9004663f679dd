/*
 * Ties a pooled scene object to the entity it currently stands for and passes lifecycle calls on
 * to its optional logic component. OnInit sets the identity and finds, replaces or creates the
 * logic; OnRecycle disables the logic but keeps it for the next use. Without logic, showing,
 * hiding, attaching and detaching fall back to plain changes on the game object.
 */
#include "framework/entity/entity.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/core/framework_exception.h"
#include "framework/core/guard.h"
#include "framework/entity/entity_group.h"

namespace fw {

// Labels guarded calls: id 7 with asset Hero and hook OnShow gives "Entity '[7]Hero' OnShow".
std::string Entity::Context(const char* hook) const {
  return Log::Format("Entity '[{0}]{1}' {2}", id_, assetName_, hook);
}

void Entity::OnInit(int entityId, const std::string& entityAssetName, fw::EntityGroup* entityGroup,
                    bool isNewInstance, const EntityLogicType& logicType, void* userData) {
  id_ = entityId;
  assetName_ = entityAssetName;
  if (isNewInstance) {
    group_ = entityGroup;
  } else if (group_ != entityGroup) {
    // A reused instance must return to the group it was first created in, since group_ is set only
    // for new instances.
    throw FrameworkException("Entity group is inconsistent for non-new-instance entity.");
  }
  if (logic_) {
    // The same logic type is re-enabled as it is, and its OnInit does not run again; state set up
    // there carries over between uses.
    if (logicType_ == logicType.type && logicType) {
      logic_->SetEnabled(true);
      return;
    }
    world().Destroy(logic_);
    logic_->entity_ = nullptr;
    logic_ = nullptr;
    logicType_ = std::type_index(typeid(void));
  }
  if (!logicType) return;
  std::unique_ptr<EntityLogic> made = logicType.create();
  if (!made) throw FrameworkException("Entity '{0}' can not add entity logic.", entityAssetName);
  // The game object takes ownership of the component, and logic_ is only a pointer to it.
  logic_ = static_cast<EntityLogic*>(gameObject().AddComponent(std::move(made)));
  // Linked before the hook below, so the logic can reach its entity from within OnInit.
  logic_->entity_ = this;
  logicType_ = logicType.type;
  Guard(Context("OnInit"), [&] { logic_->OnInit(userData); });
}

void Entity::OnRecycle() {
  if (logic_) {
    Guard(Context("OnRecycle"), [&] { logic_->OnRecycle(); });
    logic_->SetEnabled(false);
  }
  // Cleared after the hook, which can therefore still read the id of the entity being recycled.
  id_ = 0;
}

void Entity::OnShow(void* userData) {
  if (logic_)
    Guard(Context("OnShow"), [&] { logic_->OnShow(userData); });
  else
    gameObject().SetActive(true);
}

void Entity::OnHide(bool isShutdown, void* userData) {
  if (logic_)
    Guard(Context("OnHide"), [&] { logic_->OnHide(isShutdown, userData); });
  else
    gameObject().SetActive(false);
}

void Entity::OnAttached(Entity* childEntity, eng::GameObject* parentObject, void* userData) {
  if (logic_)
    Guard(Context("OnAttached"),
          [&] { logic_->OnAttached(childEntity->logic_, parentObject, userData); });
}

void Entity::OnDetached(Entity* childEntity, void* userData) {
  if (logic_)
    Guard(Context("OnDetached"), [&] { logic_->OnDetached(childEntity->logic_, userData); });
}

// With logic present, reparenting is left entirely to its OnAttachTo; an override that doesn't
// call the base version has to set the parent itself.
void Entity::OnAttachTo(Entity* parentEntity, eng::GameObject* parentObject, void* userData) {
  if (logic_)
    Guard(Context("OnAttachTo"),
          [&] { logic_->OnAttachTo(parentEntity->logic_, parentObject, userData); });
  else
    gameObject().SetParent(parentObject);
}

// Without logic the object goes back under the group's scene object, or stays where it is if that
// is gone.
void Entity::OnDetachFrom(Entity* parentEntity, void* userData) {
  if (logic_)
    Guard(Context("OnDetachFrom"), [&] { logic_->OnDetachFrom(parentEntity->logic_, userData); });
  else if (group_ && group_->Helper())
    gameObject().SetParent(group_->Helper());
}

void Entity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (logic_)
    Guard(Context("OnUpdate"), [&] { logic_->OnUpdate(elapseSeconds, realElapseSeconds); });
}

}  // namespace fw
