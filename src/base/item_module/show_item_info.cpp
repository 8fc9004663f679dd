/*
 * Creates and resets pooled ShowItemInfo objects and records their addresses, so that an untyped
 * pointer can be tested without dereferencing it.
 */
#include "base/item_module/show_item_info.h"

#include <unordered_set>

namespace fw::item {

namespace {
// Built on first use, so it exists before the first constructor inserts into it.
std::unordered_set<const void*>& Live() {
  static std::unordered_set<const void*> live;
  return live;
}
}  // namespace

// Membership follows construction and destruction, not Acquire or Clear.
ShowItemInfo::ShowItemInfo() { Live().insert(this); }
ShowItemInfo::~ShowItemInfo() { Live().erase(this); }

bool ShowItemInfo::IsShowItemInfo(const void* p) { return p && Live().count(p) != 0; }

ShowItemInfo* ShowItemInfo::Create(fw::item::ItemLogicType itemLogicType, void* userData) {
  auto* info = ReferencePool::Acquire<ShowItemInfo>();
  info->m_ItemLogicType = std::move(itemLogicType);
  info->m_UserData = userData;
  return info;
}

void ShowItemInfo::Clear() {
  m_ItemLogicType = {};
  m_UserData = nullptr;
}

}  // namespace fw::item
