/*
 * Builds the pool entry that ties an item instance to its asset and to the helper that frees them.
 */
#include "base/item_module/item_instance_object.h"

#include "framework/core/framework_exception.h"

namespace fw::item {

ItemInstanceObject* ItemInstanceObject::Create(const std::string& name, AssetPtr itemAsset,
                                               void* itemInstance, IItemHelper* itemHelper) {
  // Both checks come before Acquire, so a throw leaves no object taken from the reference pool.
  if (!itemAsset) throw FrameworkException("Item asset is invalid.");
  if (!itemHelper) throw FrameworkException("Item helper is invalid.");
  auto* o = ReferencePool::Acquire<ItemInstanceObject>();
  o->Initialize(name, itemInstance);
  o->m_ItemAsset = std::move(itemAsset);
  o->m_ItemHelper = itemHelper;
  return o;
}

void ItemInstanceObject::Release(bool isShutdown) {
  if (m_ItemHelper) m_ItemHelper->ReleaseItem(isShutdown ? nullptr : m_ItemAsset, Target());
}

void ItemInstanceObject::Clear() {
  ObjectBase::Clear();
  // Otherwise an entry waiting for reuse would keep its hold on the old asset.
  m_ItemAsset.reset();
  m_ItemHelper = nullptr;
}

}  // namespace fw::item
