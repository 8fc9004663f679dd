#pragma once
// Item logic with its own event subscriber, entity loader and item loader, each made on first use
// and released when the item hides (the twin of EntityLogicEx).
#include <functional>
#include <type_traits>

#include "framework/entity/entity_logic.h"
#include "framework/event/event_handler.h"
#include "shell/framework/item_module/item_logic.h"

namespace fw {
class Entity;
}

namespace Ombrel {

class EventSubscriber;
class EntityLoader;
class ItemLoader;

class ItemLogicEx : public fw::item::ItemLogic {
 public:
  std::string_view TypeName() const override { return "ItemLogicEx"; }
  // ItemLogic's hide, then: unsubscribe all, hide every entity and every item shown through this
  // logic, giving each helper back to the pool.
  void OnHide(bool isShutdown, void* userData) override;

  EventSubscriber* eventSubscriber = nullptr;
  EntityLoader* entityLoader = nullptr;
  ItemLoader* itemLoader = nullptr;

  void Subscribe(int id, const fw::EventHandler& handler);
  void UnSubscribe(int id, const fw::EventHandler& handler);
  void UnSubscribeAll();

  int ShowItem(int itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr, void* userData = nullptr);
  template <class T>
  int ShowItem(int itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowItemWith(itemId, fw::item::ItemLogicType::Of<T>(), std::move(onShowSuccess), userData);
  }
  // Item-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowItem(E itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowItem(static_cast<int>(itemId), std::move(onShowSuccess), userData);
  }
  template <class T, class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowItem(E itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowItem<T>(static_cast<int>(itemId), std::move(onShowSuccess), userData);
  }
  bool HasItem(int serialId) const;
  fw::item::Item* GetItem(int serialId) const;
  void HideItem(int serialId);
  void HideItem(fw::item::Item* item);
  void HideAllItem();

  int ShowEntity(int entityId, const fw::EntityLogicType& logicType, std::function<void(fw::Entity*)> onShowSuccess = nullptr,
                 void* userData = nullptr);
  template <class T>
  int ShowEntity(int entityId, std::function<void(fw::Entity*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowEntity(entityId, fw::EntityLogicType::Of<T>(), std::move(onShowSuccess), userData);
  }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowEntity(E entityId, const fw::EntityLogicType& logicType, std::function<void(fw::Entity*)> onShowSuccess = nullptr,
                 void* userData = nullptr) {
    return ShowEntity(static_cast<int>(entityId), logicType, std::move(onShowSuccess), userData);
  }
  template <class T, class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowEntity(E entityId, std::function<void(fw::Entity*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowEntity<T>(static_cast<int>(entityId), std::move(onShowSuccess), userData);
  }
  bool HasEntity(int serialId) const;
  fw::Entity* GetEntity(int serialId) const;
  void HideEntity(int serialId);
  void HideEntity(fw::Entity* entity);
  void HideAllEntity();

 private:
  int ShowItemWith(int itemId, const fw::item::ItemLogicType& logicType, std::function<void(fw::item::Item*)> onShowSuccess,
                   void* userData);
};

}  // namespace Ombrel
