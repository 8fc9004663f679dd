#pragma once
// An owner's handle on the item component: shows items under serial ids it hands out, learns of
// each shown item from the show-success event and hides items by serial, or all at once.
// Unlike the entity loader, an item shown under a serial it does not hold is left alone, so an
// item hidden while it was still loading stays shown when it arrives.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/item_module/item_logic.h"
#include "framework/event/game_event_args.h"
#include "framework/pool/reference_pool.h"

namespace fw::item {
class Item;
}

namespace Ombrel {

class ItemLoader : public fw::IReference {
 public:
  using ShowCallback = std::function<void(fw::item::Item*)>;

  template <class TOwner>
  static ItemLoader* Create(TOwner* owner) {
    return CreateFor(owner, OwnerName(typeid(TOwner)));
  }

  // Without a logic class: the item runs with no logic.
  int ShowItem(int itemId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowWithLogic(itemId, fw::item::ItemLogicType{}, std::move(onShowSuccess), userData);
  }
  template <class T>
  int ShowItem(int itemId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowWithLogic(itemId, fw::item::ItemLogicType::Of<T>(), std::move(onShowSuccess),
                         userData);
  }
  // Item-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowItem(E itemId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowItem(static_cast<int>(itemId), std::move(onShowSuccess), userData);
  }
  template <class T, class E, class = std::enable_if_t<std::is_enum_v<E>>>
  int ShowItem(E itemId, ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowItem<T>(static_cast<int>(itemId), std::move(onShowSuccess), userData);
  }

  // With a logic class chosen at run time (none: no logic).
  int ShowWithLogicType(int itemId, const fw::item::ItemLogicType& logicType,
                        ShowCallback onShowSuccess = nullptr, void* userData = nullptr) {
    return ShowWithLogic(itemId, logicType, std::move(onShowSuccess), userData);
  }

  bool HasItem(int serialId) const { return GetItem(serialId) != nullptr; }
  fw::item::Item* GetItem(int serialId) const;
  // A serial with no shown item logs the error "Can find item('serial id:{0}') " and hides
  // nothing; the serial is forgotten either way (a show still loading is not cancelled).
  void HideItem(int serialId);
  void HideItem(fw::item::Item* item);
  void HideAllItem();

  void OnShowItemSuccess(void* sender, fw::GameEventArgs& e);
  void OnShowItemFail(void* sender, fw::GameEventArgs& e);

  // Pool reset: forgets everything and unsubscribes; items still shown stay shown.
  void Clear() override;

  const void* Owner = nullptr;
  const std::string& OwnerText() const { return ownerText_; }

 private:
  static ItemLoader* CreateFor(const void* owner, std::string ownerText);
  static std::string OwnerName(const std::type_info& type);
  int ShowWithLogic(int itemId, const fw::item::ItemLogicType& logicType,
                    ShowCallback onShowSuccess, void* userData);

  std::map<int, ShowCallback> dicCallback;
  std::map<int, fw::item::Item*> dicSerial2Item;
  std::vector<int> tempList;
  std::string ownerText_;
  bool subscribed_ = false;
};

}  // namespace Ombrel
