/*
 * Takes an item record from the reference pool and fills it, and on Clear drops the item pointer
 * before reuse.
 */
#include "base/item_module/item_info.h"

#include "framework/core/framework_exception.h"

namespace fw::item {

ItemInfo* ItemInfo::Create(IItem* item) {
  if (!item) throw FrameworkException("Item is invalid.");
  auto* info = ReferencePool::Acquire<ItemInfo>();
  info->m_Item = item;
  info->m_Status = ItemStatus::WillInit;
  return info;
}

void ItemInfo::Clear() {
  m_Item = nullptr;
  m_Status = ItemStatus::Unknown;
}

}  // namespace fw::item
