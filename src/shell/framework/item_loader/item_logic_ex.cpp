#include "shell/framework/item_loader/item_logic_ex.h"

#include "shell/framework/entity/entity_loader.h"
#include "shell/framework/item_loader/item_loader.h"
#include "shell/framework/subscriber/event_subscriber.h"

namespace Ombrel {

void ItemLogicEx::OnHide(bool isShutdown, void* userData) {
  fw::item::ItemLogic::OnHide(isShutdown, userData);
  if (eventSubscriber) {
    eventSubscriber->UnSubscribeAll();
    fw::ReferencePool::Release(eventSubscriber);
    eventSubscriber = nullptr;
  }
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

void ItemLogicEx::Subscribe(int id, const fw::EventHandler& handler) {
  if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
  eventSubscriber->Subscribe(id, handler);
}
void ItemLogicEx::UnSubscribe(int id, const fw::EventHandler& handler) {
  if (eventSubscriber) eventSubscriber->UnSubscribe(id, handler);
}
void ItemLogicEx::UnSubscribeAll() {
  if (eventSubscriber) eventSubscriber->UnSubscribeAll();
}

int ItemLogicEx::ShowItem(int itemId, std::function<void(fw::item::Item*)> onShowSuccess, void* userData) {
  return ShowItemWith(itemId, fw::item::ItemLogicType{}, std::move(onShowSuccess), userData);
}
int ItemLogicEx::ShowItemWith(int itemId, const fw::item::ItemLogicType& logicType,
                              std::function<void(fw::item::Item*)> onShowSuccess, void* userData) {
  if (!itemLoader) itemLoader = ItemLoader::Create(this);
  return itemLoader->ShowWithLogicType(itemId, logicType, std::move(onShowSuccess), userData);
}
bool ItemLogicEx::HasItem(int serialId) const { return itemLoader && itemLoader->HasItem(serialId); }
fw::item::Item* ItemLogicEx::GetItem(int serialId) const { return itemLoader ? itemLoader->GetItem(serialId) : nullptr; }
void ItemLogicEx::HideItem(int serialId) {
  if (itemLoader) itemLoader->HideItem(serialId);
}
void ItemLogicEx::HideItem(fw::item::Item* item) {
  if (itemLoader) itemLoader->HideItem(item);
}
void ItemLogicEx::HideAllItem() {
  if (itemLoader) itemLoader->HideAllItem();
}

int ItemLogicEx::ShowEntity(int entityId, const fw::EntityLogicType& logicType, std::function<void(fw::Entity*)> onShowSuccess,
                            void* userData) {
  if (!entityLoader) entityLoader = EntityLoader::Create(this);
  return entityLoader->ShowEntity(entityId, logicType, std::move(onShowSuccess), userData);
}
bool ItemLogicEx::HasEntity(int serialId) const { return entityLoader && entityLoader->HasEntity(serialId); }
fw::Entity* ItemLogicEx::GetEntity(int serialId) const { return entityLoader ? entityLoader->GetEntity(serialId) : nullptr; }
void ItemLogicEx::HideEntity(int serialId) {
  if (entityLoader) entityLoader->HideEntity(serialId);
}
void ItemLogicEx::HideEntity(fw::Entity* entity) {
  if (entityLoader) entityLoader->HideEntity(entity);
}
void ItemLogicEx::HideAllEntity() {
  if (entityLoader) entityLoader->HideAllEntity();
}

}  // namespace Ombrel
