#pragma once
// The item manager's record of one shown item: the item and its status.
#include "base/item_module/item_interfaces.h"
#include "base/item_module/item_status.h"
#include "framework/pool/reference_pool.h"

namespace fw::item {

class ItemInfo : public IReference {
 public:
  // "Item is invalid." for a none item.
  static ItemInfo* Create(IItem* item);
  IItem* Item() const { return m_Item; }
  ItemStatus Status() const { return m_Status; }
  void SetStatus(ItemStatus status) { m_Status = status; }
  void Clear() override;

 private:
  IItem* m_Item = nullptr;
  ItemStatus m_Status = ItemStatus::WillInit;
};

}  // namespace fw::item
