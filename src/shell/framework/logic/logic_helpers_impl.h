/*
 * Gives a logic its helpers lazily: the first Subscribe, ShowEntity or ShowItem creates the
 * matching helper and stores it in a pointer, and later calls forward to it. A null pointer means
 * that nothing was requested through that helper since the last release, so queries and hides
 * answer at once without creating one. ReleaseHelpers ends the cycle and sets the pointers back to
 * null.
 */
#pragma once
// The members of LogicHelpers, instantiated once per owner class in that class's source file.
#include "base/subscriber/event_subscriber.h"
#include "shell/framework/entity/entity_loader.h"
#include "shell/framework/item_loader/item_loader.h"
#include "shell/framework/logic/logic_helpers.h"

namespace Ombrel {

// Can run twice in a row: the second call finds three null pointers and does nothing. A logic that
// is shown again starts with fresh helpers on first use.
template <class Owner>
void LogicHelpers<Owner>::ReleaseHelpers() {
  // Subscriptions go first, so an event raised while the entities and items below are hidden no
  // longer reaches this logic's handlers.
  if (eventSubscriber) {
    eventSubscriber->UnSubscribeAll();
    // The pointer is cleared right after the release, since the pool may hand the same object to
    // another user.
    fw::ReferencePool::Release(eventSubscriber);
    eventSubscriber = nullptr;
  }
  // The loader is what hides the entities shown through it, so HideAllEntity must come before the
  // loader goes back to the pool. The item loader below follows the same order.
  if (entityLoader) {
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

template <class Owner>
void LogicHelpers<Owner>::Subscribe(int id, const fw::EventHandler& handler) {
  // owner() is a static_cast to the derived class, valid only because Owner itself inherits
  // LogicHelpers<Owner>.
  if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(owner());
  eventSubscriber->Subscribe(id, handler);
}
template <class Owner>
void LogicHelpers<Owner>::UnSubscribe(int id, const fw::EventHandler& handler) {
  if (eventSubscriber) eventSubscriber->UnSubscribe(id, handler);
}
template <class Owner>
void LogicHelpers<Owner>::UnSubscribeAll() {
  if (eventSubscriber) eventSubscriber->UnSubscribeAll();
}

template <class Owner>
int LogicHelpers<Owner>::ShowEntity(int entityId, const fw::EntityLogicType& logicType,
                                    std::function<void(fw::Entity*)> onShowSuccess,
                                    void* userData) {
  // The typed and enum overloads in the class end up here, so this is the one place that creates
  // the entity loader.
  if (!entityLoader) entityLoader = EntityLoader::Create(owner());
  return entityLoader->ShowEntity(entityId, logicType, std::move(onShowSuccess), userData);
}
template <class Owner>
bool LogicHelpers<Owner>::HasEntity(int serialId) const {
  // With no loader the answer is false, even if the entity was shown by some other logic.
  return entityLoader && entityLoader->HasEntity(serialId);
}
template <class Owner>
fw::Entity* LogicHelpers<Owner>::GetEntity(int serialId) const {
  return entityLoader ? entityLoader->GetEntity(serialId) : nullptr;
}
template <class Owner>
void LogicHelpers<Owner>::HideEntity(int serialId) {
  if (entityLoader) entityLoader->HideEntity(serialId);
}
template <class Owner>
void LogicHelpers<Owner>::HideEntity(fw::Entity* entity) {
  if (entityLoader) entityLoader->HideEntity(entity);
}
template <class Owner>
void LogicHelpers<Owner>::HideAllEntity() {
  if (entityLoader) entityLoader->HideAllEntity();
}

template <class Owner>
int LogicHelpers<Owner>::ShowItem(int itemId, const fw::item::ItemLogicType& logicType,
                                  std::function<void(fw::item::Item*)> onShowSuccess,
                                  void* userData) {
  // The overloads without a logic type arrive here with a default-constructed ItemLogicType.
  if (!itemLoader) itemLoader = ItemLoader::Create(owner());
  return itemLoader->ShowWithLogicType(itemId, logicType, std::move(onShowSuccess), userData);
}
template <class Owner>
bool LogicHelpers<Owner>::HasItem(int serialId) const {
  return itemLoader && itemLoader->HasItem(serialId);
}
template <class Owner>
fw::item::Item* LogicHelpers<Owner>::GetItem(int serialId) const {
  return itemLoader ? itemLoader->GetItem(serialId) : nullptr;
}
template <class Owner>
void LogicHelpers<Owner>::HideItem(int serialId) {
  if (itemLoader) itemLoader->HideItem(serialId);
}
template <class Owner>
void LogicHelpers<Owner>::HideItem(fw::item::Item* item) {
  if (itemLoader) itemLoader->HideItem(item);
}
template <class Owner>
void LogicHelpers<Owner>::HideAllItem() {
  if (itemLoader) itemLoader->HideAllItem();
}

}  // namespace Ombrel
