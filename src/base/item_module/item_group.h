#pragma once
// A named group of items: the shown items in show order and a single-spawn pool of instances by
// asset name ("Item Instance Pool ({name})", made by the object pool manager), whose settings are
// the group's instance settings.
#include <list>
#include <string>
#include <vector>

#include "base/item_module/item_instance_object.h"
#include "base/item_module/item_interfaces.h"
#include "framework/pool/object_pool.h"

namespace fw::item {

class ItemManager;

class ItemGroup final : public IItemGroup {
 public:
  ItemGroup(std::string name, IItemGroupHelper* itemGroupHelper,
            ObjectPool<ItemInstanceObject>* instancePool);

  const std::string& Name() const override { return m_Name; }
  int ItemCount() const override { return static_cast<int>(m_Items.size()); }
  float InstanceAutoReleaseInterval() const override {
    return m_InstancePool->AutoReleaseInterval();
  }
  void SetInstanceAutoReleaseInterval(float seconds) override {
    m_InstancePool->SetAutoReleaseInterval(seconds);
  }
  int InstanceCapacity() const override { return m_InstancePool->Capacity(); }
  void SetInstanceCapacity(int capacity) override { m_InstancePool->SetCapacity(capacity); }
  float InstanceExpireTime() const override { return m_InstancePool->ExpireTime(); }
  void SetInstanceExpireTime(float seconds) override { m_InstancePool->SetExpireTime(seconds); }
  int InstancePriority() const override { return m_InstancePool->Priority(); }
  void SetInstancePriority(int priority) override { m_InstancePool->SetPriority(priority); }
  IItemGroupHelper* Helper() const override { return m_ItemGroupHelper; }

  bool HasItem(int itemId) const override { return GetItem(itemId) != nullptr; }
  bool HasItem(const std::string& itemAssetName) const override {
    return GetItem(itemAssetName) != nullptr;
  }
  IItem* GetItem(int itemId) const override;
  IItem* GetItem(const std::string& itemAssetName) const override;
  std::vector<IItem*> GetItems(const std::string& itemAssetName) const override;
  void GetItems(const std::string& itemAssetName, std::vector<IItem*>* results) const override;
  std::vector<IItem*> GetAllItems() const override;
  void GetAllItems(std::vector<IItem*>* results) const override;
  // "Item instance is invalid." for a none instance.
  void SetItemInstanceLocked(void* itemInstance, bool locked) override;
  void SetItemInstancePriority(void* itemInstance, int priority) override;

  ObjectPool<ItemInstanceObject>& InstancePool() const { return *m_InstancePool; }

 private:
  friend class ItemManager;
  void AddItem(IItem* item) { m_Items.push_back(item); }
  // False when the item is not in the group. An item hidden during the group's update (itself or
  // the next one) moves the update on first.
  bool RemoveItem(IItem* item);
  void Update(float elapseSeconds, float realElapseSeconds);

  std::string m_Name;
  IItemGroupHelper* m_ItemGroupHelper;
  ObjectPool<ItemInstanceObject>* m_InstancePool;
  std::list<IItem*> m_Items;
  std::list<IItem*>::iterator m_CachedNode;
  bool m_Updating = false;
};

}  // namespace fw::item
