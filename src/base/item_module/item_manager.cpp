/*
 * Shows and hides items by id. A free pooled instance is shown at once; otherwise the asset is
 * loaded and the load callbacks finish the show. An id sits in m_ItemsBeingLoaded while its load
 * is pending and in m_ItemInfos once its item exists. A load dropped by a hide is remembered by
 * serial in m_ItemsToReleaseOnLoad until it succeeds or fails. Hidden items wait in m_RecycleQueue
 * until Update recycles them and returns their instances to the pool. The object pool manager must
 * be set before groups are added, the resource manager and item helper before ShowItem.
 */
#include "base/item_module/item_manager.h"

#include "framework/core/framework_exception.h"
#include "framework/log/log.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/resource/resource_manager.h"

namespace fw::item {

// The user data of a pending load.
class ItemManager::ShowItemInfo : public IReference {
 public:
  // Carries what a show needs across the asset load, as the untyped user data of the callbacks.
  // The success and failure callbacks release it; the update and dependency callbacks read it and
  // leave it alone.
  static ShowItemInfo* Create(int serialId, int itemId, ItemGroup* itemGroup, void* userData) {
    auto* info = ReferencePool::Acquire<ShowItemInfo>();
    info->m_SerialId = serialId;
    info->m_ItemId = itemId;
    info->m_ItemGroup = itemGroup;
    info->m_UserData = userData;
    return info;
  }
  void Clear() override {
    m_SerialId = 0;
    m_ItemId = 0;
    m_ItemGroup = nullptr;
    m_UserData = nullptr;
  }
  int m_SerialId = 0;
  int m_ItemId = 0;
  ItemGroup* m_ItemGroup = nullptr;
  void* m_UserData = nullptr;
};

namespace {
void CheckAssetName(const std::string& itemAssetName) {
  if (itemAssetName.empty()) throw FrameworkException("Item asset name is invalid.");
}
void CheckGroupName(const std::string& itemGroupName) {
  if (itemGroupName.empty()) throw FrameworkException("Item group name is invalid.");
}
void CheckResults(const void* results) {
  if (!results) throw FrameworkException("Results is invalid.");
}
}  // namespace

ItemManager::ItemManager() {
  // The callbacks capture this, so the manager must stay alive at the same address for as long as
  // a load can still report back.
  m_LoadAssetCallbacks.success = [this](const std::string& name, const AssetPtr& asset,
                                        float duration, void* userData) {
    LoadAssetSuccessCallback(name, asset, duration, userData);
  };
  m_LoadAssetCallbacks.failure = [this](const std::string& name, LoadResourceStatus status,
                                        const std::string& error, void* userData) {
    LoadAssetFailureCallback(name, status, error, userData);
  };
  m_LoadAssetCallbacks.update = [this](const std::string& name, float progress, void* userData) {
    LoadAssetUpdateCallback(name, progress, userData);
  };
  m_LoadAssetCallbacks.dependency = [this](const std::string& name, const std::string& dependency,
                                           int loaded, int total, void* userData) {
    LoadAssetDependencyAssetCallback(name, dependency, loaded, total, userData);
  };
}

ItemManager::~ItemManager() {
  // A record is in the map or in the queue, not in both: InternalHideItem erases it from the map
  // before queueing it, so nothing is released twice here.
  for (auto& [id, info] : m_ItemInfos) ReferencePool::Release(info);
  for (ItemInfo* info : m_RecycleQueue) ReferencePool::Release(info);
}

void ItemManager::SetObjectPoolManager(ObjectPoolManager* objectPoolManager) {
  if (!objectPoolManager) throw FrameworkException("Object pool manager is invalid.");
  m_ObjectPoolManager = objectPoolManager;
}

void ItemManager::SetResourceManager(ResourceManager* resourceManager) {
  if (!resourceManager) throw FrameworkException("Resource manager is invalid.");
  m_ResourceManager = resourceManager;
}

void ItemManager::SetItemHelper(IItemHelper* itemHelper) {
  if (!itemHelper) throw FrameworkException("Item helper is invalid.");
  m_ItemHelper = itemHelper;
}

// ---- Groups ----

ItemGroup* ItemManager::FindGroup(const std::string& itemGroupName) const {
  auto it = m_ItemGroups.find(itemGroupName);
  return it == m_ItemGroups.end() ? nullptr : it->second.get();
}

bool ItemManager::HasItemGroup(const std::string& itemGroupName) const {
  CheckGroupName(itemGroupName);
  return FindGroup(itemGroupName) != nullptr;
}

// An unknown name gives null, while an empty one throws.
IItemGroup* ItemManager::GetItemGroup(const std::string& itemGroupName) const {
  CheckGroupName(itemGroupName);
  return FindGroup(itemGroupName);
}

std::vector<IItemGroup*> ItemManager::GetAllItemGroups() const {
  std::vector<IItemGroup*> results;
  GetAllItemGroups(&results);
  return results;
}

void ItemManager::GetAllItemGroups(std::vector<IItemGroup*>* results) const {
  CheckResults(results);
  results->clear();
  for (auto& [name, group] : m_ItemGroups) results->push_back(group.get());
}

bool ItemManager::AddItemGroup(const std::string& itemGroupName, float instanceAutoReleaseInterval,
                               int instanceCapacity, float instanceExpireTime, int instancePriority,
                               IItemGroupHelper* itemGroupHelper) {
  CheckGroupName(itemGroupName);
  if (!itemGroupHelper) throw FrameworkException("Item group helper is invalid.");
  if (!m_ObjectPoolManager) throw FrameworkException("You must set object pool manager first.");
  // Tested before the pool is made, so a repeated name creates no second pool and the existing
  // group keeps its settings.
  if (FindGroup(itemGroupName)) return false;
  ObjectPoolSettings settings;
  settings.capacity = instanceCapacity;
  settings.expireTime = instanceExpireTime;
  settings.priority = instancePriority;
  ObjectPool<ItemInstanceObject>* pool =
      m_ObjectPoolManager->CreateSingleSpawnObjectPool<ItemInstanceObject>(
          Log::Format("Item Instance Pool ({0})", itemGroupName), settings);
  pool->SetAutoReleaseInterval(instanceAutoReleaseInterval);
  // The group holds a plain pointer to the pool, so the pool has to last until Shutdown destroys
  // it through the group.
  m_ItemGroups[itemGroupName] = std::make_unique<ItemGroup>(itemGroupName, itemGroupHelper, pool);
  return true;
}

// ---- Queries ----

ItemInfo* ItemManager::GetItemInfo(int itemId) const {
  auto it = m_ItemInfos.find(itemId);
  return it == m_ItemInfos.end() ? nullptr : it->second;
}

bool ItemManager::HasItem(int itemId) const { return m_ItemInfos.count(itemId) > 0; }

bool ItemManager::HasItem(const std::string& itemAssetName) const {
  return GetItem(itemAssetName) != nullptr;
}

IItem* ItemManager::GetItem(int itemId) const {
  ItemInfo* info = GetItemInfo(itemId);
  return info ? info->Item() : nullptr;
}

IItem* ItemManager::GetItem(const std::string& itemAssetName) const {
  CheckAssetName(itemAssetName);
  // When several items share the asset, the one that comes first in the map's iteration order is
  // returned, which need not be the one shown first.
  for (auto& [id, info] : m_ItemInfos)
    if (info->Item()->ItemAssetName() == itemAssetName) return info->Item();
  return nullptr;
}

std::vector<IItem*> ItemManager::GetItems(const std::string& itemAssetName) const {
  std::vector<IItem*> results;
  GetItems(itemAssetName, &results);
  return results;
}

void ItemManager::GetItems(const std::string& itemAssetName, std::vector<IItem*>* results) const {
  CheckAssetName(itemAssetName);
  CheckResults(results);
  results->clear();
  for (auto& [id, info] : m_ItemInfos)
    if (info->Item()->ItemAssetName() == itemAssetName) results->push_back(info->Item());
}

std::vector<IItem*> ItemManager::GetAllLoadedItems() const {
  std::vector<IItem*> results;
  GetAllLoadedItems(&results);
  return results;
}

void ItemManager::GetAllLoadedItems(std::vector<IItem*>* results) const {
  CheckResults(results);
  results->clear();
  for (auto& [id, info] : m_ItemInfos) results->push_back(info->Item());
}

std::vector<int> ItemManager::GetAllLoadingItemIds() const {
  std::vector<int> results;
  GetAllLoadingItemIds(&results);
  return results;
}

void ItemManager::GetAllLoadingItemIds(std::vector<int>* results) const {
  CheckResults(results);
  results->clear();
  for (auto& [id, serial] : m_ItemsBeingLoaded) results->push_back(id);
}

bool ItemManager::IsLoadingItem(int itemId) const { return m_ItemsBeingLoaded.count(itemId) > 0; }

// Compares by id and not by pointer. Id() is called on the item, so a pointer to a destroyed item
// must not be passed.
bool ItemManager::IsValidItem(const IItem* item) const { return item && HasItem(item->Id()); }

// ---- Show ----

void ItemManager::ShowItem(int itemId, const std::string& itemAssetName,
                           const std::string& itemGroupName, int priority, void* userData) {
  if (!m_ResourceManager) throw FrameworkException("You must set resource manager first.");
  if (!m_ItemHelper) throw FrameworkException("You must set item helper first.");
  CheckAssetName(itemAssetName);
  CheckGroupName(itemGroupName);
  // An id is taken from the moment its load starts until a hide drops it, so both maps are checked
  // and a second show is refused in either phase.
  if (HasItem(itemId)) throw FrameworkException("Item id '{0}' is already exist.", itemId);
  if (IsLoadingItem(itemId))
    throw FrameworkException("Item '{0}' is already being loaded.", itemId);
  ItemGroup* group = FindGroup(itemGroupName);
  if (!group) throw FrameworkException("Item group '{0}' is not exist.", itemGroupName);

  // Pool entries are named by asset, so this finds a free instance of the same asset. No load
  // takes place, hence the duration of 0 and isNewInstance false.
  if (ItemInstanceObject* free = group->InstancePool().Spawn(itemAssetName)) {
    InternalShowItem(itemId, itemAssetName, group, free->Target(), false, 0, userData);
    return;
  }
  // The serial tells apart two loads for one id. Say item 7 is requested with serial 1, hidden,
  // then requested again with serial 2: when the first load ends, serial 1 is found in
  // m_ItemsToReleaseOnLoad and its result is dropped, while serial 2 goes on to show the item.
  int serialId = ++m_Serial;
  // Recorded before LoadAsset: if a callback ran inside that call, it would erase the id, and an
  // entry written afterwards would mark the item as loading for good.
  m_ItemsBeingLoaded[itemId] = serialId;
  m_ResourceManager->LoadAsset(itemAssetName, priority, m_LoadAssetCallbacks,
                               ShowItemInfo::Create(serialId, itemId, group, userData));
}

// Raises ShowItemFailure and releases the event on both paths; an exception from a handler still
// reaches the caller.
void ItemManager::ReportFailure(int itemId, const std::string& itemAssetName,
                                const std::string& itemGroupName, const std::string& errorMessage,
                                void* userData) {
  auto* e = core::ShowItemFailureEventArgs::Create(itemId, itemAssetName, itemGroupName,
                                                   errorMessage, userData);
  try {
    ShowItemFailure.Invoke(this, *e);
  } catch (...) {
    ReferencePool::Release(e);
    throw;
  }
  ReferencePool::Release(e);
}

// Common end of the pooled and the loaded path. The instance must already be spawned in the
// group's pool, because a failed show unspawns it. The status set after each step tells the catch
// block how far the show got: a throw from OnShow finds WillShow, so the record, the list entry
// and the spawn are undone. A throw from a ShowItemSuccess handler while the status is Showed
// leaves the item standing, yet is still reported as a failure.
void ItemManager::InternalShowItem(int itemId, const std::string& itemAssetName,
                                   ItemGroup* itemGroup, void* itemInstance, bool isNewInstance,
                                   float duration, void* userData) {
  ItemInfo* info = nullptr;
  IItem* item = nullptr;
  try {
    item = m_ItemHelper->CreateItem(itemInstance, itemGroup, userData);
    if (!item) throw FrameworkException("Can not create item in helper.");
    info = ItemInfo::Create(item);
    // Registered before OnInit, so that lookups by id already find the item from inside its own
    // callbacks and a nested show of the same id is refused.
    m_ItemInfos[itemId] = info;
    info->SetStatus(ItemStatus::WillInit);
    item->OnInit(itemId, itemAssetName, itemGroup, isNewInstance, userData);
    info->SetStatus(ItemStatus::Inited);
    itemGroup->AddItem(item);
    info->SetStatus(ItemStatus::WillShow);
    item->OnShow(userData);
    info->SetStatus(ItemStatus::Showed);
    if (!ShowItemSuccess.Empty()) {
      auto* e = core::ShowItemSuccessEventArgs::Create(item, duration, userData);
      try {
        ShowItemSuccess.Invoke(this, *e);
      } catch (...) {
        ReferencePool::Release(e);
        throw;
      }
      ReferencePool::Release(e);
    }
  } catch (const std::exception& error) {
    // A show that failed before the item stood leaves nothing behind: the id is free again and
    // the instance is back in its pool.
    if (!info || info->Status() != ItemStatus::Showed) {
      if (info) {
        // If OnInit threw, the item never reached the group's list and this just returns false.
        itemGroup->RemoveItem(item);
        m_ItemInfos.erase(itemId);
        ReferencePool::Release(info);
      }
      // A pool that refuses the instance must not replace the error that is being reported.
      try {
        itemGroup->InstancePool().Unspawn(itemInstance);
      } catch (const FrameworkException&) {
      }
    }
    // With a listener the error becomes an event and the show returns normally; without one it
    // goes on to the caller of ShowItem or of the load callback.
    if (ShowItemFailure.Empty()) throw;
    ReportFailure(itemId, itemAssetName, itemGroup->Name(), error.what(), userData);
  }
}

void ItemManager::LoadAssetSuccessCallback(const std::string& itemAssetName,
                                           const AssetPtr& itemAsset, float duration,
                                           void* userData) {
  auto* info = static_cast<ShowItemInfo*>(userData);
  if (!info) throw FrameworkException("Show Item info is invalid.");
  // The erase both detects a dropped load and forgets its serial. No instance exists yet, so the
  // asset alone goes back. m_ItemsBeingLoaded is not touched, as the id may by now belong to a
  // newer load.
  if (m_ItemsToReleaseOnLoad.erase(info->m_SerialId)) {
    ReferencePool::Release(info);
    if (m_ItemHelper) m_ItemHelper->ReleaseItem(itemAsset, nullptr);
    return;
  }
  // Everything needed is copied out first, because after Release the record belongs to the
  // reference pool and may be cleared or reused.
  const int itemId = info->m_ItemId;
  ItemGroup* group = info->m_ItemGroup;
  void* showUserData = info->m_UserData;
  ReferencePool::Release(info);
  // Done before anything below can fail, so that a failed show leaves the id free for another try.
  m_ItemsBeingLoaded.erase(itemId);
  void* instance = m_ItemHelper->InstantiateItem(itemAsset);
  if (!instance) {
    // Nothing to pool: the asset goes back at once.
    m_ItemHelper->ReleaseItem(itemAsset, nullptr);
    if (ShowItemFailure.Empty()) throw FrameworkException("Item instance is invalid.");
    ReportFailure(itemId, itemAssetName, group->Name(), "Item instance is invalid.", showUserData);
    return;
  }
  // Registered under the asset name, the key by which ShowItem looks for a free instance, and as
  // already spawned, so that no other show takes it while this item uses it.
  group->InstancePool().Register(
      ItemInstanceObject::Create(itemAssetName, itemAsset, instance, m_ItemHelper), true);
  InternalShowItem(itemId, itemAssetName, group, instance, true, duration, showUserData);
}

void ItemManager::LoadAssetFailureCallback(const std::string& itemAssetName,
                                           LoadResourceStatus status,
                                           const std::string& errorMessage, void* userData) {
  auto* info = static_cast<ShowItemInfo*>(userData);
  if (!info) throw FrameworkException("Show Item info is invalid.");
  const int serialId = info->m_SerialId;
  const int itemId = info->m_ItemId;
  const std::string groupName = info->m_ItemGroup ? info->m_ItemGroup->Name() : std::string();
  void* showUserData = info->m_UserData;
  ReferencePool::Release(info);
  // A dropped load ends without an event, and there is no asset to give back. The return comes
  // before the erase below, which could otherwise remove the entry of a newer load with the same
  // id.
  if (m_ItemsToReleaseOnLoad.erase(serialId)) return;
  m_ItemsBeingLoaded.erase(itemId);
  std::string message =
      Log::Format("Load Item failure, asset name '{0}', status '{1}', error message '{2}'.",
                  itemAssetName, LoadResourceStatusName(status), errorMessage);
  if (ShowItemFailure.Empty()) throw FrameworkException(message);
  ReportFailure(itemId, itemAssetName, groupName, message, showUserData);
}

void ItemManager::LoadAssetUpdateCallback(const std::string& itemAssetName, float progress,
                                          void* userData) {
  auto* info = static_cast<ShowItemInfo*>(userData);
  if (!info) throw FrameworkException("Show Item info is invalid.");
  // A dropped load no longer speaks for its id, which may be in use again.
  if (m_ItemsToReleaseOnLoad.count(info->m_SerialId) || ShowItemUpdate.Empty()) return;
  // The record is only read here: the load is still running, and its success or failure callback
  // will need it.
  auto* e = core::ShowItemUpdateEventArgs::Create(
      info->m_ItemId, itemAssetName, info->m_ItemGroup->Name(), progress, info->m_UserData);
  ShowItemUpdate.Invoke(this, *e);
  ReferencePool::Release(e);
}

void ItemManager::LoadAssetDependencyAssetCallback(const std::string& itemAssetName,
                                                   const std::string& dependencyAssetName,
                                                   int loadedCount, int totalCount,
                                                   void* userData) {
  auto* info = static_cast<ShowItemInfo*>(userData);
  if (!info) throw FrameworkException("Show Item info is invalid.");
  // As with progress, a dropped load raises no event, and the record stays with the pending load.
  if (m_ItemsToReleaseOnLoad.count(info->m_SerialId) || ShowItemDependencyAsset.Empty()) return;
  auto* e = core::ShowItemDependencyAssetEventArgs::Create(
      info->m_ItemId, itemAssetName, info->m_ItemGroup->Name(), dependencyAssetName, loadedCount,
      totalCount, info->m_UserData);
  ShowItemDependencyAsset.Invoke(this, *e);
  ReferencePool::Release(e);
}

// ---- Hide ----

void ItemManager::HideItem(int itemId, void* userData) {
  // The load itself is not stopped. Its serial is marked so that the result is dropped on arrival,
  // and the id can be shown again at once. No item exists yet, so neither OnHide nor
  // HideItemComplete is called.
  if (auto loading = m_ItemsBeingLoaded.find(itemId); loading != m_ItemsBeingLoaded.end()) {
    m_ItemsToReleaseOnLoad.insert(loading->second);
    m_ItemsBeingLoaded.erase(loading);
    return;
  }
  ItemInfo* info = GetItemInfo(itemId);
  // A second hide of an item ends here once the first has finished, because its record has left
  // the map. During the first one's OnHide the record is still there, and InternalHideItem returns
  // quietly.
  if (!info) throw FrameworkException("Can not find item '{0}'.", itemId);
  InternalHideItem(info, userData);
}

void ItemManager::HideItem(IItem* item, void* userData) {
  if (!item) throw FrameworkException("Item is invalid.");
  HideItem(item->Id(), userData);
}

void ItemManager::InternalHideItem(ItemInfo* itemInfo, void* userData) {
  // Hidden, or being hidden (a hide from inside the item's own OnHide).
  if (itemInfo->Status() == ItemStatus::Hidden || itemInfo->Status() == ItemStatus::WillHide)
    return;
  IItem* item = itemInfo->Item();
  // Read before OnHide, so that the removal, the error texts and the event use the same id and
  // name whatever the callback does to the item.
  const int itemId = item->Id();
  const std::string assetName = item->ItemAssetName();
  itemInfo->SetStatus(ItemStatus::WillHide);
  item->OnHide(m_IsShutdown, userData);
  itemInfo->SetStatus(ItemStatus::Hidden);

  auto* group = dynamic_cast<ItemGroup*>(item->ItemGroup());
  if (!group) throw FrameworkException("Item group is invalid.");
  if (!group->RemoveItem(item))
    throw FrameworkException("Item group '{0}' not exists specified Item '[{1}]{2}'.",
                             group->Name(), itemId, assetName);
  if (!m_ItemInfos.erase(itemId)) throw FrameworkException("Item info is unmanaged.");

  // The id is already free here, so a handler may show it again. The old instance is not back in
  // its pool yet, so such a show needs another free instance or a load.
  if (!HideItemComplete.Empty()) {
    auto* e = core::HideItemCompleteEventArgs::Create(itemId, assetName, group, userData);
    try {
      HideItemComplete.Invoke(this, *e);
    } catch (...) {
      ReferencePool::Release(e);
      // Queued on the throwing path too; otherwise the item would never be recycled and its
      // instance would stay spawned.
      m_RecycleQueue.push_back(itemInfo);
      throw;
    }
    ReferencePool::Release(e);
  }
  // The instance goes back in Update and not here, so an item that hides itself from its own
  // OnUpdate can finish that call before it is recycled.
  m_RecycleQueue.push_back(itemInfo);
}

void ItemManager::HideAllLoadedItems(void* userData) {
  // The first record is fetched anew each round, because hiding erases from the map and callbacks
  // may hide or show further items, which would make a held iterator unreliable. Pending loads are
  // not affected.
  while (!m_ItemInfos.empty()) {
    ItemInfo* first = m_ItemInfos.begin()->second;
    size_t before = m_ItemInfos.size();
    InternalHideItem(first, userData);
    // A first item that can not leave (being hidden already) must not stall the loop.
    if (m_ItemInfos.size() == before) break;
  }
}

void ItemManager::HideAllLoadingItems() {
  // Each pending serial is marked for dropping before the ids are forgotten, since the load
  // callbacks recognise a dropped load by its serial.
  for (auto& [id, serial] : m_ItemsBeingLoaded) m_ItemsToReleaseOnLoad.insert(serial);
  m_ItemsBeingLoaded.clear();
}

// ---- Frame and shutdown ----

void ItemManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Drained before the groups update: an item hidden during the last update is recycled now, and
  // one hidden during the update below waits for the next call. Items that an OnRecycle hides join
  // this same drain, as the queue is tested again each round.
  while (!m_RecycleQueue.empty()) {
    ItemInfo* info = m_RecycleQueue.front();
    m_RecycleQueue.pop_front();
    IItem* item = info->Item();
    auto* group = dynamic_cast<ItemGroup*>(item->ItemGroup());
    if (!group) {
      ReferencePool::Release(info);
      throw FrameworkException("Item group is invalid.");
    }
    info->SetStatus(ItemStatus::WillRecycle);
    item->OnRecycle();
    info->SetStatus(ItemStatus::Recycled);
    void* handle = item->Handle();
    ReferencePool::Release(info);
    // Comes last, because once the instance is back the pool may hand it to another show or free
    // it, so the item must not be touched afterwards.
    group->InstancePool().Unspawn(handle);
  }
  for (auto& [name, group] : m_ItemGroups) group->Update(elapseSeconds, realElapseSeconds);
}

void ItemManager::Shutdown() {
  // Set first, so that each OnHide called from here on is told of the shutdown.
  m_IsShutdown = true;
  HideAllLoadedItems(nullptr);
  // Queued records are released without OnRecycle or Unspawn, since the pools holding their
  // instances are destroyed next.
  for (ItemInfo* info : m_RecycleQueue) ReferencePool::Release(info);
  m_RecycleQueue.clear();
  // The groups' pools go with the groups, while the helper that frees their instances still lives.
  if (m_ObjectPoolManager)
    for (auto& [name, group] : m_ItemGroups)
      m_ObjectPoolManager->DestroyObjectPool(&group->InstancePool());
  // Cleared after the loop above, which reaches each pool through its group.
  m_ItemGroups.clear();
  m_ItemsBeingLoaded.clear();
  m_ItemsToReleaseOnLoad.clear();
}

}  // namespace fw::item
