/*
 * Carries an entity through its show and hide cycle. OnShow checks the spawn record and applies it
 * to the transform, and OnHide returns it to the pool. The extended class forwards events, child
 * entities and items to three helpers that it creates when first needed, and its OnHide empties
 * and releases them, so nothing it started through them outlasts the show.
 */
#include "shell/framework/entity/entity_logic_with_data.h"

#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/entity/entity.h"
#include "framework/log/log.h"
#include "shell/framework/entity/entity_loader.h"
#include "shell/framework/item_loader/item_loader.h"
#include "shell/framework/subscriber/event_subscriber.h"

namespace Ombrel {

// Gives 0 when no framework entity is attached.
int EntityLogicWithData::Id() const { return Entity() ? Entity()->Id() : 0; }

void EntityLogicWithData::OnInit(void* userData) {
  fw::EntityLogic::OnInit(userData);
  CachedAnimation = gameObject().GetComponent<eng::SkeletonAnimation>();
}

void EntityLogicWithData::OnShow(void* userData) {
  fw::EntityLogic::OnShow(userData);
  // The check comes before the cast because the pointer is untyped. After a rejection m_EntityData
  // is null, so OnHide releases nothing, and a derived OnShow must test it before use.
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
  // The record carries no scale, so it is reset here; otherwise an object shown again would keep
  // the scale of its earlier use.
  t.SetLocalScale({1, 1});
}

// A derived class that needs the record while hiding must read it before calling this, since
// m_EntityData is null afterwards.
void EntityLogicWithData::OnHide(bool isShutdown, void* userData) {
  fw::EntityLogic::OnHide(isShutdown, userData);
  if (m_EntityData) fw::ReferencePool::Release(m_EntityData);
  // The record belongs to the pool again: keep no reference to it.
  m_EntityData = nullptr;
}

// The record is already released when the helpers are torn down. Events go first, so this logic's
// handlers are off while its entities and items hide. Each helper is null if it was never used,
// and is set to null again so that the next show makes a new one.
void EntityLogicEx::OnHide(bool isShutdown, void* userData) {
  EntityLogicWithData::OnHide(isShutdown, userData);
  if (eventSubscriber) {
    eventSubscriber->UnSubscribeAll();
    fw::ReferencePool::Release(eventSubscriber);
    eventSubscriber = nullptr;
  }
  if (entityLoader) {
    // Must come before the release: the loader's Clear only forgets its entities and would leave
    // them on screen.
    entityLoader->HideAllEntity();
    fw::ReferencePool::Release(entityLoader);
    entityLoader = nullptr;
  }
  if (itemLoader) {
    itemLoader->HideAllItem();
    fw::ReferencePool::Release(itemLoader);
    itemLoader = nullptr;
  }
}

void EntityLogicEx::Subscribe(int id, const fw::EventHandler& handler) {
  if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
  eventSubscriber->Subscribe(id, handler);
}
void EntityLogicEx::UnSubscribe(int id, const fw::EventHandler& handler) {
  // Without a subscriber there is nothing to remove, so none is created just for this call.
  if (eventSubscriber) eventSubscriber->UnSubscribe(id, handler);
}
void EntityLogicEx::UnSubscribeAll() {
  if (eventSubscriber) eventSubscriber->UnSubscribeAll();
}
// Returns the serial id at once, while GetEntity gives null for it until the show succeeds. The
// hide and lookup methods below take this serial, not the entityId from the table.
int EntityLogicEx::ShowEntity(int entityId, const fw::EntityLogicType& logicType, std::function<void(fw::Entity*)> onShowSuccess,
                              void* userData) {
  if (!entityLoader) entityLoader = EntityLoader::Create(this);
  return entityLoader->ShowEntity(entityId, logicType, std::move(onShowSuccess), userData);
}
// Before the first ShowEntity there is no loader: lookups then give false or null and hides do
// nothing.
bool EntityLogicEx::HasEntity(int serialId) const { return entityLoader && entityLoader->HasEntity(serialId); }
fw::Entity* EntityLogicEx::GetEntity(int serialId) const { return entityLoader ? entityLoader->GetEntity(serialId) : nullptr; }
void EntityLogicEx::HideEntity(int serialId) {
  if (entityLoader) entityLoader->HideEntity(serialId);
}
void EntityLogicEx::HideEntity(fw::Entity* entity) {
  if (entityLoader) entityLoader->HideEntity(entity);
}
// Keeps the loader for further shows, whereas OnHide also releases it.
void EntityLogicEx::HideAllEntity() {
  if (entityLoader) entityLoader->HideAllEntity();
}

// Items have their own loader, so a serial returned here belongs with HasItem, GetItem and
// HideItem, not with the entity methods.
int EntityLogicEx::ShowItem(int itemId, const fw::item::ItemLogicType& logicType,
                            std::function<void(fw::item::Item*)> onShowSuccess, void* userData) {
  if (!itemLoader) itemLoader = ItemLoader::Create(this);
  return itemLoader->ShowWithLogicType(itemId, logicType, std::move(onShowSuccess), userData);
}
bool EntityLogicEx::HasItem(int serialId) const { return itemLoader && itemLoader->HasItem(serialId); }
fw::item::Item* EntityLogicEx::GetItem(int serialId) const { return itemLoader ? itemLoader->GetItem(serialId) : nullptr; }
void EntityLogicEx::HideItem(int serialId) {
  if (itemLoader) itemLoader->HideItem(serialId);
}
void EntityLogicEx::HideItem(fw::item::Item* item) {
  if (itemLoader) itemLoader->HideItem(item);
}
void EntityLogicEx::HideAllItem() {
  if (itemLoader) itemLoader->HideAllItem();
}

}  // namespace Ombrel
