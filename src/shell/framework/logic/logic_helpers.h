#pragma once
// The event subscriber, entity loader and item loader of a game logic (an entity's or an item's),
// each made on first use and given back to the pool when the logic hides. Owner is the logic
// class itself: the loaders name their owner by its type.
#include <functional>
#include <type_traits>

#include "base/item_module/item_logic.h"
#include "framework/entity/entity_logic.h"
#include "framework/event/event_handler.h"

namespace fw {
class Entity;
}
namespace fw::item {
class Item;
}

namespace Ombrel {

class EventSubscriber;
class EntityLoader;
class ItemLoader;

template <class Owner>
class LogicHelpers {
 public:
  EventSubscriber* eventSubscriber = nullptr;
  EntityLoader* entityLoader = nullptr;
  ItemLoader* itemLoader = nullptr;

  void Subscribe(int id, const fw::EventHandler& handler);
  void UnSubscribe(int id, const fw::EventHandler& handler);
  void UnSubscribeAll();

  int ShowEntity(int entityId, const fw::EntityLogicType& logicType,
                 std::function<void(fw::Entity*)> onShowSuccess = nullptr,
                 void* userData = nullptr);
  template <class T>
  int ShowEntity(int entityId, std::function<void(fw::Entity*)> onShowSuccess = nullptr,
                 void* userData = nullptr) {
    return ShowEntity(entityId, fw::EntityLogicType::Of<T>(), std::move(onShowSuccess), userData);
  }
  // Entity-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowEntity(E entityId, const fw::EntityLogicType& logicType,
                 std::function<void(fw::Entity*)> onShowSuccess = nullptr,
                 void* userData = nullptr) {
    return ShowEntity(static_cast<int>(entityId), logicType, std::move(onShowSuccess), userData);
  }
  template <class T, class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowEntity(E entityId, std::function<void(fw::Entity*)> onShowSuccess = nullptr,
                 void* userData = nullptr) {
    return ShowEntity<T>(static_cast<int>(entityId), std::move(onShowSuccess), userData);
  }
  bool HasEntity(int serialId) const;
  fw::Entity* GetEntity(int serialId) const;
  void HideEntity(int serialId);
  void HideEntity(fw::Entity* entity);
  void HideAllEntity();

  int ShowItem(int itemId, const fw::item::ItemLogicType& logicType,
               std::function<void(fw::item::Item*)> onShowSuccess, void* userData = nullptr);
  int ShowItem(int itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr,
               void* userData = nullptr) {
    return ShowItem(itemId, fw::item::ItemLogicType{}, std::move(onShowSuccess), userData);
  }
  template <class T>
  int ShowItem(int itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr,
               void* userData = nullptr) {
    return ShowItem(itemId, fw::item::ItemLogicType::Of<T>(), std::move(onShowSuccess), userData);
  }
  // Item-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowItem(E itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr,
               void* userData = nullptr) {
    return ShowItem(static_cast<int>(itemId), std::move(onShowSuccess), userData);
  }
  template <class T, class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowItem(E itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr,
               void* userData = nullptr) {
    return ShowItem<T>(static_cast<int>(itemId), std::move(onShowSuccess), userData);
  }
  bool HasItem(int serialId) const;
  fw::item::Item* GetItem(int serialId) const;
  void HideItem(int serialId);
  void HideItem(fw::item::Item* item);
  void HideAllItem();

 protected:
  // Unsubscribes all, hides every entity and every item shown through these helpers, and gives
  // each helper back to the pool (the logic's hide).
  void ReleaseHelpers();

 private:
  Owner* owner() { return static_cast<Owner*>(this); }
};

}  // namespace Ombrel
