#include "shell/framework/logic/entity_logic_with_data.h"

#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/entity/entity.h"
#include "framework/log/log.h"
#include "shell/framework/logic/logic_helpers_impl.h"

namespace Ombrel {

int EntityLogicWithData::Id() const { return Entity() ? Entity()->Id() : 0; }

void EntityLogicWithData::OnInit(void* userData) {
  fw::EntityLogic::OnInit(userData);
  CachedAnimation = gameObject().GetComponent<eng::SkeletonAnimation>();
}

void EntityLogicWithData::OnShow(void* userData) {
  fw::EntityLogic::OnShow(userData);
  if (!EntityData::IsEntityData(userData)) {
    m_EntityData = nullptr;
    fw::Log::Error("Entity data is invalid.");
    return;
  }
  m_EntityData = static_cast<EntityData*>(userData);
  gameObject().SetName(fw::Log::Format("[Entity {0}]", Id()));
  eng::Transform& t = transform();
  t.SetLocalPosition(m_EntityData->Position());
  t.SetLocalRotation(m_EntityData->Rotation());
  t.SetLocalScale({1, 1});
}

void EntityLogicWithData::OnHide(bool isShutdown, void* userData) {
  fw::EntityLogic::OnHide(isShutdown, userData);
  if (m_EntityData) fw::ReferencePool::Release(m_EntityData);
  // The record belongs to the pool again: keep no reference to it.
  m_EntityData = nullptr;
}

template class LogicHelpers<EntityLogicEx>;

void EntityLogicEx::OnHide(bool isShutdown, void* userData) {
  EntityLogicWithData::OnHide(isShutdown, userData);
  ReleaseHelpers();
}

}  // namespace Ombrel
