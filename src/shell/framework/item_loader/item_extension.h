#pragma once
// The one place where an item is shown through the item table: the row's asset and group, shown
// with priority 70. Unlike entities, the group is not made on demand: it must be one of the
// groups configured on the item component.
#include <type_traits>

#include "base/item_module/item_logic.h"

namespace fw::item {
class ItemComponent;
}

namespace Ombrel {

class ItemExtension {
 public:
  static constexpr int kShowPriority = 70;
  // 1, 2, 3, ... for the whole run, shared by every item loader and apart from the entity serials.
  static int GenerateSerialId(fw::item::ItemComponent* component = nullptr);
  // A missing row logs "Can not load item id '{0}' from data table." and shows nothing.
  static void ShowItem(fw::item::ItemComponent* component, int serialId, int itemId,
                       const fw::item::ItemLogicType& logicType, void* userData = nullptr);
  static void ShowItem(fw::item::ItemComponent* component, int serialId, int itemId,
                       void* userData = nullptr) {
    ShowItem(component, serialId, itemId, fw::item::ItemLogicType{}, userData);
  }
  template <class T>
  static void ShowItem(fw::item::ItemComponent* component, int serialId, int itemId,
                       void* userData = nullptr) {
    ShowItem(component, serialId, itemId, fw::item::ItemLogicType::Of<T>(), userData);
  }
  // Item-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  static void ShowItem(fw::item::ItemComponent* component, int serialId, E itemId,
                       const fw::item::ItemLogicType& logicType, void* userData = nullptr) {
    ShowItem(component, serialId, static_cast<int>(itemId), logicType, userData);
  }
  static int LastSerialId() { return s_SerialId; }

 private:
  static inline int s_SerialId = 0;
};

}  // namespace Ombrel
