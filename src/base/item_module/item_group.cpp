/*
 * Keeps one group's shown items in a list in the order they were added, answers lookups by
 * scanning it, and passes instance lock and priority changes on to the group's pool. Item
 * callbacks may remove items while Update walks the list, so Update and RemoveItem share
 * m_CachedNode: the first stores the next node before each call, the second moves it on when that
 * node is about to go. Items are plain pointers and are not deleted here.
 */
#include "base/item_module/item_group.h"

#include <algorithm>

#include "framework/core/framework_exception.h"

namespace fw::item {

namespace {
void CheckName(const std::string& itemAssetName) {
  if (itemAssetName.empty()) throw FrameworkException("Item asset name is invalid.");
}
void CheckResults(const void* results) {
  if (!results) throw FrameworkException("Results is invalid.");
}
}  // namespace

ItemGroup::ItemGroup(std::string name, IItemGroupHelper* itemGroupHelper,
                     ObjectPool<ItemInstanceObject>* instancePool)
    : m_Name(std::move(name)), m_ItemGroupHelper(itemGroupHelper), m_InstancePool(instancePool) {
  // The end iterator of a std::list survives inserts and erases, so it can serve as the resting
  // value.
  m_CachedNode = m_Items.end();
}

IItem* ItemGroup::GetItem(int itemId) const {
  for (IItem* item : m_Items)
    if (item->Id() == itemId) return item;
  return nullptr;
}

IItem* ItemGroup::GetItem(const std::string& itemAssetName) const {
  CheckName(itemAssetName);
  for (IItem* item : m_Items)
    if (item->ItemAssetName() == itemAssetName) return item;
  return nullptr;
}

std::vector<IItem*> ItemGroup::GetItems(const std::string& itemAssetName) const {
  std::vector<IItem*> results;
  GetItems(itemAssetName, &results);
  return results;
}

void ItemGroup::GetItems(const std::string& itemAssetName, std::vector<IItem*>* results) const {
  CheckName(itemAssetName);
  CheckResults(results);
  results->clear();
  for (IItem* item : m_Items)
    if (item->ItemAssetName() == itemAssetName) results->push_back(item);
}

std::vector<IItem*> ItemGroup::GetAllItems() const { return {m_Items.begin(), m_Items.end()}; }

void ItemGroup::GetAllItems(std::vector<IItem*>* results) const {
  CheckResults(results);
  results->assign(m_Items.begin(), m_Items.end());
}

void ItemGroup::SetItemInstanceLocked(void* itemInstance, bool locked) {
  if (!itemInstance) throw FrameworkException("Item instance is invalid.");
  m_InstancePool->SetLocked(itemInstance, locked);
}

void ItemGroup::SetItemInstancePriority(void* itemInstance, int priority) {
  if (!itemInstance) throw FrameworkException("Item instance is invalid.");
  m_InstancePool->SetPriority(itemInstance, priority);
}

bool ItemGroup::RemoveItem(IItem* item) {
  auto it = std::find(m_Items.begin(), m_Items.end(), item);
  if (it == m_Items.end()) return false;
  // With items A, B, C and A updating, the cursor stands on B; removing B moves it to C before the
  // erase would leave it dangling. Removing A needs no step, as the cursor is already past it.
  if (m_Updating && m_CachedNode == it) ++m_CachedNode;
  m_Items.erase(it);
  return true;
}

void ItemGroup::Update(float elapseSeconds, float realElapseSeconds) {
  m_Updating = true;
  try {
    for (auto it = m_Items.begin(); it != m_Items.end(); it = m_CachedNode) {
      // An item added while the last one updates waits for the next pass, because the cursor is
      // already at the end.
      m_CachedNode = std::next(it);
      (*it)->OnUpdate(elapseSeconds, realElapseSeconds);
    }
  } catch (...) {
    m_CachedNode = m_Items.end();
    m_Updating = false;
    throw;
  }
  m_CachedNode = m_Items.end();
  m_Updating = false;
}

}  // namespace fw::item
