/*
 * Declares the interface through which callers show and hide items, and the class that implements
 * it. A finished item is kept in m_ItemInfos by id, while an unfinished load is kept in
 * m_ItemsBeingLoaded, which pairs the id with the serial of its load. Load results come back
 * through four callbacks, and results go out to callers through five subscriber lists. The
 * pointers to the object pool manager, the resource manager and the helper start null, so the
 * three setters belong before the first group is added or item shown.
 */
#pragma once
// The item module: a second pooled-instance manager beside the entity manager. It shows items
// (objects made from assets) under ids in named groups, reuses a free pooled instance of the same
// asset when its group has one and loads the asset otherwise (the show then completes on a later
// frame, under a load serial), hides items and recycles their instances at the next update.
// Misuse raises FrameworkException with the texts the callers expect; load failures and errors
// while showing go to the ShowItemFailure subscribers, or are raised when there are none.
// Nothing is logged here. It knows nothing of the engine: the helper set by the engine side makes
// and frees instances.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/item_module/item_event_list.h"
#include "base/item_module/item_group.h"
#include "base/item_module/item_info.h"
#include "base/item_module/item_interfaces.h"
#include "base/item_module/item_manager_events.h"
#include "base/item_module/item_status.h"
#include "framework/core/framework_module.h"
#include "framework/resource/resource_types.h"

namespace fw {
// Forward declarations are enough because this header only stores and passes pointers to these two
// classes. LoadAssetCallbacks is a member by value, so it needs its full type from an include.
class ObjectPoolManager;
class ResourceManager;
}  // namespace fw

namespace fw::item {

// The abstract side of the manager: code that holds an IItemManager pointer depends on none of the
// containers or framework pointers that ItemManager keeps.
class IItemManager {
 public:
  // Takes the function type from the list that will store it, so a handler's signature follows
  // ItemEventList and is not spelled out a second time here.
  template <class T>
  using Handler = typename ItemEventList<T>::Function;

  // Virtual, so that deleting through an IItemManager pointer runs the destructor of the
  // implementing class.
  virtual ~IItemManager() = default;
  virtual int ItemCount() const = 0;
  virtual int ItemGroupCount() const = 0;

  // Subscriber lists, each subscription known by its key.
  virtual void AddShowItemSuccess(const void* key,
                                  Handler<core::ShowItemSuccessEventArgs> handler) = 0;
  virtual bool RemoveShowItemSuccess(const void* key) = 0;
  virtual void AddShowItemFailure(const void* key,
                                  Handler<core::ShowItemFailureEventArgs> handler) = 0;
  virtual bool RemoveShowItemFailure(const void* key) = 0;
  virtual void AddShowItemUpdate(const void* key,
                                 Handler<core::ShowItemUpdateEventArgs> handler) = 0;
  virtual bool RemoveShowItemUpdate(const void* key) = 0;
  virtual void AddShowItemDependencyAsset(
      const void* key, Handler<core::ShowItemDependencyAssetEventArgs> handler) = 0;
  virtual bool RemoveShowItemDependencyAsset(const void* key) = 0;
  virtual void AddHideItemComplete(const void* key,
                                   Handler<core::HideItemCompleteEventArgs> handler) = 0;
  virtual bool RemoveHideItemComplete(const void* key) = 0;

  // The three setters take plain pointers and transfer no ownership in their types. The objects
  // have to stay alive for as long as the manager may use them.
  virtual void SetObjectPoolManager(ObjectPoolManager* objectPoolManager) = 0;
  virtual void SetResourceManager(ResourceManager* resourceManager) = 0;
  virtual void SetItemHelper(IItemHelper* itemHelper) = 0;

  virtual bool HasItemGroup(const std::string& itemGroupName) const = 0;
  virtual IItemGroup* GetItemGroup(const std::string& itemGroupName) const = 0;
  virtual std::vector<IItemGroup*> GetAllItemGroups() const = 0;
  virtual void GetAllItemGroups(std::vector<IItemGroup*>* results) const = 0;
  // False (nothing changes) when the group exists already.
  virtual bool AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                            int instanceCapacity, float instanceExpireTime, int instancePriority,
                            IItemGroupHelper* itemGroupHelper) = 0;

  // An id names at most one item, since ids are the keys of a map. An asset name can match several
  // items, which is why GetItems returns a list while GetItem by name can hand back just one of
  // them.
  virtual bool HasItem(int itemId) const = 0;
  virtual bool HasItem(const std::string& itemAssetName) const = 0;
  virtual IItem* GetItem(int itemId) const = 0;
  virtual IItem* GetItem(const std::string& itemAssetName) const = 0;
  virtual std::vector<IItem*> GetItems(const std::string& itemAssetName) const = 0;
  virtual void GetItems(const std::string& itemAssetName, std::vector<IItem*>* results) const = 0;
  virtual std::vector<IItem*> GetAllLoadedItems() const = 0;
  virtual void GetAllLoadedItems(std::vector<IItem*>* results) const = 0;
  // Loading ids are kept apart from the shown items, so ItemCount does not include them. To follow
  // a show that still waits for its asset, ask here or through IsLoadingItem.
  virtual std::vector<int> GetAllLoadingItemIds() const = 0;
  virtual void GetAllLoadingItemIds(std::vector<int>* results) const = 0;
  virtual bool IsLoadingItem(int itemId) const = 0;
  virtual bool IsValidItem(const IItem* item) const = 0;

  // Default arguments are chosen by the static type of the caller's pointer, not by the override
  // that runs. ItemManager repeats the same defaults (priority 0, null user data); changing them
  // in one class alone would make the same call behave differently through the two types. The hide
  // methods follow the same rule.
  virtual void ShowItem(int itemId, const std::string& itemAssetName,
                        const std::string& itemGroupName, int priority = 0,
                        void* userData = nullptr) = 0;
  virtual void HideItem(int itemId, void* userData = nullptr) = 0;
  virtual void HideItem(IItem* item, void* userData = nullptr) = 0;
  virtual void HideAllLoadedItems(void* userData = nullptr) = 0;
  // Takes no user data, unlike the other hides.
  virtual void HideAllLoadingItems() = 0;
};

// One object plays two roles: the framework drives it through FrameworkModule (Priority, Update,
// Shutdown) and callers use it through IItemManager. The two base subobjects can have different
// addresses, so convert between them with a proper cast and never by way of void*.
class ItemManager final : public FrameworkModule, public IItemManager {
 public:
  ItemManager();
  ~ItemManager() override;

  int Priority() const override { return ModulePriority::Default; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Counts entries of m_ItemInfos alone. The cast narrows the container's unsigned size to the int
  // of the interface.
  int ItemCount() const override { return static_cast<int>(m_ItemInfos.size()); }
  int ItemGroupCount() const override { return static_cast<int>(m_ItemGroups.size()); }

  void AddShowItemSuccess(const void* key,
                          Handler<core::ShowItemSuccessEventArgs> handler) override {
    // The handler arrives by value and is moved on, so a caller that passes a temporary pays for
    // no extra copy of the function object. The other Add methods do the same.
    ShowItemSuccess.Add(key, std::move(handler));
  }
  bool RemoveShowItemSuccess(const void* key) override { return ShowItemSuccess.Remove(key); }
  void AddShowItemFailure(const void* key,
                          Handler<core::ShowItemFailureEventArgs> handler) override {
    ShowItemFailure.Add(key, std::move(handler));
  }
  bool RemoveShowItemFailure(const void* key) override { return ShowItemFailure.Remove(key); }
  void AddShowItemUpdate(const void* key, Handler<core::ShowItemUpdateEventArgs> handler) override {
    ShowItemUpdate.Add(key, std::move(handler));
  }
  bool RemoveShowItemUpdate(const void* key) override { return ShowItemUpdate.Remove(key); }
  void AddShowItemDependencyAsset(
      const void* key, Handler<core::ShowItemDependencyAssetEventArgs> handler) override {
    ShowItemDependencyAsset.Add(key, std::move(handler));
  }
  bool RemoveShowItemDependencyAsset(const void* key) override {
    return ShowItemDependencyAsset.Remove(key);
  }
  void AddHideItemComplete(const void* key,
                           Handler<core::HideItemCompleteEventArgs> handler) override {
    HideItemComplete.Add(key, std::move(handler));
  }
  bool RemoveHideItemComplete(const void* key) override { return HideItemComplete.Remove(key); }

  void SetObjectPoolManager(ObjectPoolManager* objectPoolManager) override;
  void SetResourceManager(ResourceManager* resourceManager) override;
  void SetItemHelper(IItemHelper* itemHelper) override;

  bool HasItemGroup(const std::string& itemGroupName) const override;
  IItemGroup* GetItemGroup(const std::string& itemGroupName) const override;
  std::vector<IItemGroup*> GetAllItemGroups() const override;
  void GetAllItemGroups(std::vector<IItemGroup*>* results) const override;
  bool AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                    int instanceCapacity, float instanceExpireTime, int instancePriority,
                    IItemGroupHelper* itemGroupHelper) override;

  bool HasItem(int itemId) const override;
  bool HasItem(const std::string& itemAssetName) const override;
  IItem* GetItem(int itemId) const override;
  IItem* GetItem(const std::string& itemAssetName) const override;
  std::vector<IItem*> GetItems(const std::string& itemAssetName) const override;
  void GetItems(const std::string& itemAssetName, std::vector<IItem*>* results) const override;
  std::vector<IItem*> GetAllLoadedItems() const override;
  void GetAllLoadedItems(std::vector<IItem*>* results) const override;
  std::vector<int> GetAllLoadingItemIds() const override;
  void GetAllLoadingItemIds(std::vector<int>* results) const override;
  bool IsLoadingItem(int itemId) const override;
  bool IsValidItem(const IItem* item) const override;

  void ShowItem(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                int priority = 0, void* userData = nullptr) override;
  void HideItem(int itemId, void* userData = nullptr) override;
  void HideItem(IItem* item, void* userData = nullptr) override;
  void HideAllLoadedItems(void* userData = nullptr) override;
  void HideAllLoadingItems() override;

  // The last load serial given out (0 before the first load).
  int LastSerial() const { return m_Serial; }

 private:
  // A nested type, distinct from fw::item::ShowItemInfo. Inside the members of this class the
  // plain name means this one, so the namespace type must be written with its qualification there.
  // Casting a void* to the wrong one of the two would compile without a warning.
  class ShowItemInfo;

  ItemInfo* GetItemInfo(int itemId) const;
  ItemGroup* FindGroup(const std::string& itemGroupName) const;
  // Serves both ways of getting an instance: isNewInstance separates a freshly made one from a
  // reused one, and duration is the loading time, 0 when the instance came from the pool.
  void InternalShowItem(int itemId, const std::string& itemAssetName, ItemGroup* itemGroup,
                        void* itemInstance, bool isNewInstance, float duration, void* userData);
  void InternalHideItem(ItemInfo* itemInfo, void* userData);
  // Takes the same five values in the same order as ShowItemFailureEventArgs::Create.
  void ReportFailure(int itemId, const std::string& itemAssetName, const std::string& itemGroupName,
                     const std::string& errorMessage, void* userData);

  // None of the four load callbacks receives an item id or a serial, and two shows may ask for the
  // same asset name. The user data pointer is therefore the one argument that can tell which
  // request a result belongs to.
  void LoadAssetSuccessCallback(const std::string& itemAssetName, const AssetPtr& itemAsset,
                                float duration, void* userData);
  void LoadAssetFailureCallback(const std::string& itemAssetName, LoadResourceStatus status,
                                const std::string& errorMessage, void* userData);
  void LoadAssetUpdateCallback(const std::string& itemAssetName, float progress, void* userData);
  void LoadAssetDependencyAssetCallback(const std::string& itemAssetName,
                                        const std::string& dependencyAssetName, int loadedCount,
                                        int totalCount, void* userData);

  // Holds plain pointers: erasing an entry, here or in m_RecycleQueue, does not free the ItemInfo.
  std::map<int, ItemInfo*> m_ItemInfos;
  // The map owns the groups. Pointers given to callers stay good while the entry exists, even when
  // other groups are added, because each group has its own heap allocation.
  std::map<std::string, std::unique_ptr<ItemGroup>> m_ItemGroups;
  std::map<int, int> m_ItemsBeingLoaded;  // item id -> load serial
  // Serials are stored and not ids, because an id can be shown again while its old load still
  // runs. Say id 7 loads under serial 3, is hidden, and is shown again under serial 4: with 3 in
  // this set the old result is dropped and the result of 4 is still accepted. With id 7 in the set
  // the two could not be told apart.
  std::set<int> m_ItemsToReleaseOnLoad;   // serials whose result is dropped
  std::deque<ItemInfo*> m_RecycleQueue;
  LoadAssetCallbacks m_LoadAssetCallbacks;
  // Plain pointers, null until their setters run; destroying the manager's members does not free
  // these objects.
  ObjectPoolManager* m_ObjectPoolManager = nullptr;
  ResourceManager* m_ResourceManager = nullptr;
  IItemHelper* m_ItemHelper = nullptr;
  int m_Serial = 0;
  bool m_IsShutdown = false;

  // Private, so outside code reaches the lists through the Add and Remove methods above.
  ItemEventList<core::ShowItemSuccessEventArgs> ShowItemSuccess;
  ItemEventList<core::ShowItemFailureEventArgs> ShowItemFailure;
  ItemEventList<core::ShowItemUpdateEventArgs> ShowItemUpdate;
  ItemEventList<core::ShowItemDependencyAssetEventArgs> ShowItemDependencyAsset;
  ItemEventList<core::HideItemCompleteEventArgs> HideItemComplete;
};

}  // namespace fw::item
