#pragma once
// Entity logic bases of the game. EntityLogicWithData applies the spawn record when the entity
// is shown and gives it back to the pool when it is hidden; EntityLogicEx adds an event
// subscriber, an entity loader and an item loader, made on first use and released when the
// entity hides.
#include <functional>
#include <type_traits>

#include "framework/entity/entity_logic.h"
#include "framework/event/event_handler.h"
#include "shell/framework/entity/entity_data.h"
#include "shell/framework/item_module/item_logic.h"

namespace eng {
class SkeletonAnimation;
}

namespace Ombrel {

class EventSubscriber;
class EntityLoader;
class ItemLoader;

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

class EntityLogicEx : public EntityLogicWithData {
 public:
  std::string_view TypeName() const override { return "EntityLogicEx"; }
  void OnHide(bool isShutdown, void* userData) override;

  EventSubscriber* eventSubscriber = nullptr;
  EntityLoader* entityLoader = nullptr;
  ItemLoader* itemLoader = nullptr;

  void Subscribe(int id, const fw::EventHandler& handler);
  void UnSubscribe(int id, const fw::EventHandler& handler);
  void UnSubscribeAll();
  int ShowEntity(int entityId, const fw::EntityLogicType& logicType, std::function<void(fw::Entity*)> onShowSuccess,
                 void* userData = nullptr);
  template <class T>
  int ShowEntity(int entityId, std::function<void(fw::Entity*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowEntity(entityId, fw::EntityLogicType::Of<T>(), std::move(onShowSuccess), userData);
  }
  // Entity-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowEntity(E entityId, const fw::EntityLogicType& logicType, std::function<void(fw::Entity*)> onShowSuccess,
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

  int ShowItem(int itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowItem(itemId, fw::item::ItemLogicType{}, std::move(onShowSuccess), userData);
  }
  template <class T>
  int ShowItem(int itemId, std::function<void(fw::item::Item*)> onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowItem(itemId, fw::item::ItemLogicType::Of<T>(), std::move(onShowSuccess), userData);
  }
  int ShowItem(int itemId, const fw::item::ItemLogicType& logicType, std::function<void(fw::item::Item*)> onShowSuccess,
               void* userData = nullptr);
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
};

}  // namespace Ombrel
