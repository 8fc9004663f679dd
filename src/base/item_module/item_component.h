#pragma once
// The item module's component on the launcher scene (GameEntry::Item): wires the item manager to
// the resource manager, the object pool manager and the event pool, makes the instance helper,
// the instance root and the configured groups before its first frame, and offers the game the
// manager's show and hide calls. The manager's reports become event-pool events
// (item_events.h), fired queued.
#include <map>
#include <string>
#include <vector>

#include "base/item_module/default_item_helper.h"
#include "base/item_module/item.h"
#include "base/item_module/item_logic.h"
#include "base/item_module/item_manager.h"
#include "engine/core/ref.h"
#include "framework/core/framework_component.h"
#include "framework/pool/pool_group_settings.h"

namespace fw {
class BaseComponent;
class EventComponent;
}  // namespace fw

namespace fw::item {

class ShowItemInfo;

class ItemComponent : public FrameworkComponent {
 public:
  // The load priority when a show gives none.
  static constexpr int DefaultPriority = 0;

  using ItemGroup = PoolGroupSettings;

  ItemComponent();
  std::string_view TypeName() const override { return "ItemComponent"; }

  // Settings (from the launcher scene, before the component wakes).
  bool enableShowItemUpdateEvent = false;
  bool enableShowItemDependencyAssetEvent = false;
  eng::Ref<eng::GameObject> instanceRoot;  // empty: "Item Instances" is made under the component
  std::string itemHelperTypeName = kDefaultItemHelperTypeName;
  ItemHelperBase* customItemHelper = nullptr;  // used when itemHelperTypeName is empty
  std::string itemGroupHelperTypeName = kDefaultItemGroupHelperTypeName;
  ItemGroupHelperBase* customItemGroupHelper =
      nullptr;  // used when itemGroupHelperTypeName is empty
  std::vector<ItemGroup> itemGroups;

  IItemManager& Manager() const { return *m_ItemManager; }

  int ItemCount() const { return m_ItemManager->ItemCount(); }
  int ItemGroupCount() const { return m_ItemManager->ItemGroupCount(); }
  bool HasItemGroup(const std::string& itemGroupName) const {
    return m_ItemManager->HasItemGroup(itemGroupName);
  }
  IItemGroup* GetItemGroup(const std::string& itemGroupName) const {
    return m_ItemManager->GetItemGroup(itemGroupName);
  }
  std::vector<IItemGroup*> GetAllItemGroups() const { return m_ItemManager->GetAllItemGroups(); }
  void GetAllItemGroups(std::vector<IItemGroup*>* results) const {
    m_ItemManager->GetAllItemGroups(results);
  }
  bool HasItem(int itemId) const { return m_ItemManager->HasItem(itemId); }
  bool HasItem(const std::string& itemAssetName) const {
    return m_ItemManager->HasItem(itemAssetName);
  }
  fw::item::Item* GetItem(int itemId) const;
  fw::item::Item* GetItem(const std::string& itemAssetName) const;
  std::vector<fw::item::Item*> GetItems(const std::string& itemAssetName) const;
  void GetItems(const std::string& itemAssetName, std::vector<fw::item::Item*>* results) const;
  std::vector<fw::item::Item*> GetAllLoadedItems() const;
  void GetAllLoadedItems(std::vector<fw::item::Item*>* results) const;
  std::vector<int> GetAllLoadingItemIds() const { return m_ItemManager->GetAllLoadingItemIds(); }
  void GetAllLoadingItemIds(std::vector<int>* results) const {
    m_ItemManager->GetAllLoadingItemIds(results);
  }
  bool IsLoadingItem(int itemId) const { return m_ItemManager->IsLoadingItem(itemId); }
  bool IsValidItem(const fw::item::Item* item) const { return m_ItemManager->IsValidItem(item); }

  // False when the group exists or its group object can not be made.
  bool AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval = 60,
                    int instanceCapacity = 16, float instanceExpireTime = 60,
                    int instancePriority = 0);

  void ShowItem(int itemId, const ItemLogicType& itemLogicType, const std::string& itemAssetName,
                const std::string& itemGroupName, int priority = DefaultPriority,
                void* userData = nullptr);
  void ShowItem(int itemId, const ItemLogicType& itemLogicType, const std::string& itemAssetName,
                const std::string& itemGroupName, void* userData) {
    ShowItem(itemId, itemLogicType, itemAssetName, itemGroupName, DefaultPriority, userData);
  }
  template <class T>
  void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                int priority = DefaultPriority, void* userData = nullptr) {
    ShowItem(itemId, ItemLogicType::Of<T>(), itemAssetName, itemGroupName, priority, userData);
  }
  template <class T>
  void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                void* userData) {
    ShowItem(itemId, ItemLogicType::Of<T>(), itemAssetName, itemGroupName, DefaultPriority,
             userData);
  }
  void HideItem(int itemId, void* userData = nullptr);
  void HideItem(fw::item::Item* item, void* userData = nullptr);
  void HideAllLoadedItems(void* userData = nullptr) { m_ItemManager->HideAllLoadedItems(userData); }
  void HideAllLoadingItems();

  // On the item's group, for the item's object: a none item logs "Item is invalid.", an item
  // without group "Item group is invalid.".
  void SetItemInstanceLocked(fw::item::Item* item, bool locked);
  void SetInstancePriority(fw::item::Item* item, int priority);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::GameObject* EnsureInstanceRoot();
  void ForgetPending(int itemId, ShowItemInfo* info);
  void OnShowItemSuccess(void* sender, core::ShowItemSuccessEventArgs& e);
  void OnShowItemFailure(void* sender, core::ShowItemFailureEventArgs& e);
  void OnShowItemUpdate(void* sender, core::ShowItemUpdateEventArgs& e);
  void OnShowItemDependencyAsset(void* sender, core::ShowItemDependencyAssetEventArgs& e);
  void OnHideItemComplete(void* sender, core::HideItemCompleteEventArgs& e);

  ItemManager* m_ItemManager = nullptr;
  BaseComponent* m_BaseComponent = nullptr;
  EventComponent* m_EventComponent = nullptr;
  ItemHelperBase* m_ItemHelper = nullptr;
  // Show infos of loads in flight, by item id: a hide while loading gives its info back at once.
  std::map<int, ShowItemInfo*> m_PendingInfos;
  bool m_Subscribed = false;
};

// Template type "ItemComponent": {"type": "ItemComponent", "enableShowItemUpdateEvent": false,
//   "enableShowItemDependencyAssetEvent": false, "instanceRoot": "<node>",
//   "itemHelperTypeName": "fw.item.DefaultItemHelper", "itemGroupHelperTypeName":
//   "fw.item.DefaultItemGroupHelper", "itemGroups": [{"name": "Item",
//   "instanceAutoReleaseInterval": 60, "instanceCapacity": 16, "instanceExpireTime": 60,
//   "instancePriority": 0}]}
// Also registers the default helper classes by those names. Safe to call again.
void RegisterItemComponent();

}  // namespace fw::item
