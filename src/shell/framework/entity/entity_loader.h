#pragma once
// An owner's handle on the entity manager: shows entities under serial ids it hands out, learns of
// each shown entity from the show-success event, hides entities by serial together with the
// children it also showed, and hides everything at once. An entity shown under a serial it does
// not hold (or no longer holds) is hidden as soon as its show-success event arrives.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/class_registry.h"
#include "framework/entity/entity_logic.h"
#include "framework/event/game_event_args.h"
#include "framework/pool/reference_pool.h"

namespace fw {
class Entity;
}

namespace Ombrel {

class EntityLoader : public fw::IReference {
 public:
  using ShowCallback = std::function<void(fw::Entity*)>;

  template <class TOwner>
  static EntityLoader* Create(TOwner* owner) {
    return CreateFor(owner, OwnerName(typeid(TOwner)));
  }

  int ShowEntity(int entityId, const fw::EntityLogicType& logicType,
                 ShowCallback onShowSuccess = nullptr, void* userData = nullptr);
  template <class T>
  int ShowEntity(int entityId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowEntity(entityId, fw::EntityLogicType::Of<T>(), std::move(onShowSuccess), userData);
  }
  // With a serial id the caller supplies.
  template <class T>
  int ShowEntity(int entityId, int serialId, ShowCallback onShowSuccess, void* userData) {
    return ShowWithSerial(serialId, entityId, fw::EntityLogicType::Of<T>(),
                          std::move(onShowSuccess), userData);
  }
  // Entity-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowEntity(E entityId, const fw::EntityLogicType& logicType,
                 ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowEntity(static_cast<int>(entityId), logicType, std::move(onShowSuccess), userData);
  }
  template <class T, class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowEntity(E entityId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowEntity<T>(static_cast<int>(entityId), std::move(onShowSuccess), userData);
  }

  bool HasEntity(int serialId) const;
  fw::Entity* GetEntity(int serialId) const;
  std::vector<fw::Entity*> GetAllEntities() const;
  void HideEntity(int serialId);
  void HideEntity(fw::Entity* entity);
  void HideAllEntity();
  void HideAllEntityIgnoreSomeOne(const std::vector<int>& ignore);

  void OnShowEntitySuccess(void* sender, fw::GameEventArgs& e);
  void OnShowEntityFail(void* sender, fw::GameEventArgs& e);

  // Pool reset: forgets everything and unsubscribes; entities still shown stay shown.
  void Clear() override;

  const void* Owner = nullptr;
  const std::string& OwnerText() const { return ownerText_; }

 private:
  static EntityLoader* CreateFor(const void* owner, std::string ownerText);
  static std::string OwnerName(const std::type_info& type);
  int ShowWithSerial(int serialId, int entityId, const fw::EntityLogicType& logicType,
                     ShowCallback onShowSuccess, void* userData);
  void DetachFromForeignParent(fw::Entity* entity);

  std::map<int, ShowCallback> dicCallback;
  std::map<int, fw::Entity*> dicSerial2Entity;
  std::vector<int> tempList;
  std::string ownerText_;
  bool subscribed_ = false;
};

}  // namespace Ombrel
