/*
 * Stands between the game and the item manager: shows and hides go down to the manager, and its
 * reports come back up as events in the event pool. Awake subscribes to the reports, Start hands
 * the manager its dependencies and helper and then adds the configured groups, and OnDestroy
 * unsubscribes. Each show wraps the logic type and the caller's data in a ShowItemInfo that
 * travels through the manager as user data. That info is given back to the reference pool once, by
 * the success or failure forwarder, by a hide during loading, or by ShowItem itself when the
 * manager refuses; m_PendingInfos tracks the ones still loading.
 */
#include "base/item_module/item_component.h"

#include "base/item_module/item_events.h"
#include "base/item_module/show_item_info.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_driver.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/pool/object_pool_manager.h"
#include "framework/resource/resource_manager.h"

namespace fw::item {

namespace {
EventPool& Events() { return ModuleRegistry::Get<EventPool>(); }

// None for user data that is not a ShowItemInfo; the forwarders then report the void logic type
// and pass the pointer on unchanged.
ShowItemInfo* InfoOf(void* userData) {
  return ShowItemInfo::IsShowItemInfo(userData) ? static_cast<ShowItemInfo*>(userData) : nullptr;
}
}  // namespace

// Fetched at construction, so the calls that go straight to the manager have it before Awake.
ItemComponent::ItemComponent() { m_ItemManager = &ModuleRegistry::Get<ItemManager>(); }

// The component itself is the key of its subscriptions, which is how OnDestroy finds them again.
// The two enable flags are read here only, so changing one later neither adds nor removes a
// subscription.
void ItemComponent::Awake() {
  ItemManager& manager = *m_ItemManager;
  manager.AddShowItemSuccess(
      this, [this](void* s, core::ShowItemSuccessEventArgs& e) { OnShowItemSuccess(s, e); });
  manager.AddShowItemFailure(
      this, [this](void* s, core::ShowItemFailureEventArgs& e) { OnShowItemFailure(s, e); });
  if (enableShowItemUpdateEvent)
    manager.AddShowItemUpdate(
        this, [this](void* s, core::ShowItemUpdateEventArgs& e) { OnShowItemUpdate(s, e); });
  if (enableShowItemDependencyAssetEvent)
    manager.AddShowItemDependencyAsset(this,
                                       [this](void* s, core::ShowItemDependencyAssetEventArgs& e) {
                                         OnShowItemDependencyAsset(s, e);
                                       });
  manager.AddHideItemComplete(
      this, [this](void* s, core::HideItemCompleteEventArgs& e) { OnHideItemComplete(s, e); });
  m_Subscribed = true;
}

// The order matters: the manager gets its resource manager, object pools and item helper before
// the first group is added. A missing component or helper ends the method early, and then none of
// the configured groups is made.
void ItemComponent::Start() {
  if (!FrameworkComponents::Has<BaseComponent>()) {
    Log::Fatal("Base component is invalid.");
    return;
  }
  m_BaseComponent = FrameworkComponents::Get<BaseComponent>();
  if (!FrameworkComponents::Has<EventComponent>()) {
    Log::Fatal("Event component is invalid.");
    return;
  }
  m_EventComponent = FrameworkComponents::Get<EventComponent>();

  // One resource manager serves every resource mode, the editor's included.
  m_ItemManager->SetResourceManager(&ModuleRegistry::Get<ResourceManager>());
  m_ItemManager->SetObjectPoolManager(&ModuleRegistry::Get<ObjectPoolManager>());

  ItemHelperBase* helper = nullptr;
  // A type name wins over the custom helper. When the name is set but creates nothing,
  // customItemHelper is not tried and the error below is logged.
  if (!itemHelperTypeName.empty()) {
    if (std::unique_ptr<ItemHelperBase> made =
            ClassRegistry::Create<ItemHelperBase>(itemHelperTypeName)) {
      eng::GameObject* helperObject = world().CreateObject("Item Helper", &gameObject());
      helperObject->transform().SetLocalScale({1, 1});
      helper = static_cast<ItemHelperBase*>(helperObject->AddComponent(std::move(made)));
    }
  } else {
    helper = customItemHelper;
  }
  if (!helper) {
    Log::Error("Can not create item helper.");
    return;
  }
  m_ItemHelper = helper;
  m_ItemManager->SetItemHelper(helper);

  // Made here even when there are no configured groups, so the root exists from the start.
  EnsureInstanceRoot();
  // A group that can not be added, such as a second one of the same name, costs a warning and the
  // loop goes on with the rest.
  for (const ItemGroup& g : itemGroups)
    if (!AddItemGroup(g.name, g.instanceAutoReleaseInterval, g.instanceCapacity,
                      g.instanceExpireTime, g.instancePriority))
      Log::Warning("Add item group '{0}' failure.", g.name);
}

void ItemComponent::OnDestroy() {
  // The manager may already be gone with the framework's modules.
  if (!m_Subscribed || ModuleRegistry::TryGet<ItemManager>() != m_ItemManager) return;
  // All five are removed without asking the enable flags, which may have changed since Awake;
  // ItemEventList::Remove just returns false for a key it does not hold.
  m_ItemManager->RemoveShowItemSuccess(this);
  m_ItemManager->RemoveShowItemFailure(this);
  m_ItemManager->RemoveShowItemUpdate(this);
  m_ItemManager->RemoveShowItemDependencyAsset(this);
  m_ItemManager->RemoveHideItemComplete(this);
  m_Subscribed = false;
}

// A root waiting to be destroyed counts as none, otherwise new groups would hang under an object
// about to vanish. The replacement is stored in instanceRoot, so later groups share it.
eng::GameObject* ItemComponent::EnsureInstanceRoot() {
  if (eng::GameObject* root = instanceRoot.Get(); root && !root->IsDestroyPending()) return root;
  eng::GameObject* root = world().CreateObject("Item Instances", &gameObject());
  root->transform().SetLocalScale({1, 1});
  instanceRoot = root;
  return root;
}

bool ItemComponent::AddItemGroup(const std::string& itemGroupName,
                                 float instanceAutoReleaseInterval, int instanceCapacity,
                                 float instanceExpireTime, int instancePriority) {
  // Checked before anything is created, so a repeated name leaves no stray group object in the
  // scene.
  if (m_ItemManager->HasItemGroup(itemGroupName)) return false;
  ItemGroupHelperBase* groupHelper = nullptr;
  if (!itemGroupHelperTypeName.empty()) {
    if (std::unique_ptr<ItemGroupHelperBase> made =
            ClassRegistry::Create<ItemGroupHelperBase>(itemGroupHelperTypeName)) {
      eng::GameObject* groupObject = world().CreateObject(
          Log::Format("Item Group - {0}", itemGroupName), EnsureInstanceRoot());
      groupObject->transform().SetLocalScale({1, 1});
      groupHelper = static_cast<ItemGroupHelperBase*>(groupObject->AddComponent(std::move(made)));
    }
  } else {
    // A custom helper is used as it stands: no object is made for it, and groups added this way
    // share the one helper.
    groupHelper = customItemGroupHelper;
  }
  if (!groupHelper) {
    Log::Error("Can not create item group helper.");
    return false;
  }
  return m_ItemManager->AddItemGroup(itemGroupName, instanceAutoReleaseInterval, instanceCapacity,
                                     instanceExpireTime, instancePriority, groupHelper);
}

// ---- Queries ----

fw::item::Item* ItemComponent::GetItem(int itemId) const {
  // The cast gives none both when the manager has no such item and when its item is of another
  // class than Item.
  return dynamic_cast<fw::item::Item*>(m_ItemManager->GetItem(itemId));
}

fw::item::Item* ItemComponent::GetItem(const std::string& itemAssetName) const {
  return dynamic_cast<fw::item::Item*>(m_ItemManager->GetItem(itemAssetName));
}

std::vector<fw::item::Item*> ItemComponent::GetItems(const std::string& itemAssetName) const {
  std::vector<fw::item::Item*> results;
  GetItems(itemAssetName, &results);
  return results;
}

void ItemComponent::GetItems(const std::string& itemAssetName,
                             std::vector<fw::item::Item*>* results) const {
  // A missing list is a caller's error and throws; a given list is emptied first, so old entries
  // never mix with the result. Items of another class are skipped, which can make the list shorter
  // than the manager's.
  if (!results) throw FrameworkException("Results is invalid.");
  results->clear();
  for (IItem* item : m_ItemManager->GetItems(itemAssetName))
    if (auto* i = dynamic_cast<fw::item::Item*>(item)) results->push_back(i);
}

std::vector<fw::item::Item*> ItemComponent::GetAllLoadedItems() const {
  std::vector<fw::item::Item*> results;
  GetAllLoadedItems(&results);
  return results;
}

void ItemComponent::GetAllLoadedItems(std::vector<fw::item::Item*>* results) const {
  if (!results) throw FrameworkException("Results is invalid.");
  results->clear();
  for (IItem* item : m_ItemManager->GetAllLoadedItems())
    if (auto* i = dynamic_cast<fw::item::Item*>(item)) results->push_back(i);
}

// ---- Show and hide ----

void ItemComponent::ShowItem(int itemId, const ItemLogicType& itemLogicType,
                             const std::string& itemAssetName, const std::string& itemGroupName,
                             int priority, void* userData) {
  ShowItemInfo* info = ShowItemInfo::Create(itemLogicType, userData);
  // Asked before the call, because afterwards a load of this id could be an older one. Say id 7 is
  // loading and a second ShowItem for 7 throws: wasLoading is true, so the second info is released
  // while the first stays pending. If 7 was not loading before but is after the throw, the new
  // load holds the info and it must be kept.
  const bool wasLoading = m_ItemManager->IsLoadingItem(itemId);
  try {
    m_ItemManager->ShowItem(itemId, itemAssetName, itemGroupName, priority, info);
  } catch (...) {
    // Refused (or failed at once with nobody listening): unless a load of its own started, the
    // info is nobody else's.
    if (wasLoading || !m_ItemManager->IsLoadingItem(itemId)) ReferencePool::Release(info);
    throw;
  }
  // When the show finished inside the call, a forwarder has already released the info, so it is
  // recorded only while the id is still loading.
  if (m_ItemManager->IsLoadingItem(itemId)) m_PendingInfos[itemId] = info;
}

// Compares the pointer as well as the id, so a report for one show can not drop the entry of
// another show with the same id. It only forgets the entry; releasing the info is left to the
// caller.
void ItemComponent::ForgetPending(int itemId, ShowItemInfo* info) {
  auto it = m_PendingInfos.find(itemId);
  if (it != m_PendingInfos.end() && it->second == info) m_PendingInfos.erase(it);
}

void ItemComponent::HideItem(int itemId, void* userData) {
  // Must be asked before the hide, which ends the loading state this decision depends on.
  bool loading = m_ItemManager->IsLoadingItem(itemId);
  m_ItemManager->HideItem(itemId, userData);
  if (!loading) return;
  // The load's result will be dropped: its info is free now.
  if (auto it = m_PendingInfos.find(itemId); it != m_PendingInfos.end()) {
    ReferencePool::Release(it->second);
    m_PendingInfos.erase(it);
  }
}

void ItemComponent::HideItem(fw::item::Item* item, void* userData) {
  m_ItemManager->HideItem(item, userData);
}

void ItemComponent::HideAllLoadingItems() {
  // The manager drops its loads first; only then are their infos released.
  m_ItemManager->HideAllLoadingItems();
  for (auto& [id, info] : m_PendingInfos) ReferencePool::Release(info);
  m_PendingInfos.clear();
}

void ItemComponent::SetItemInstanceLocked(fw::item::Item* item, bool locked) {
  if (!item) return Log::Warning("Item is invalid.");
  IItemGroup* group = item->ItemGroup();
  if (!group) return Log::Warning("Item group is invalid.");
  // The group knows an instance by its scene object, which is what Handle returns, not by the Item
  // component.
  group->SetItemInstanceLocked(item->Handle(), locked);
}

void ItemComponent::SetInstancePriority(fw::item::Item* item, int priority) {
  if (!item) return Log::Warning("Item is invalid.");
  IItemGroup* group = item->ItemGroup();
  if (!group) return Log::Warning("Item group is invalid.");
  group->SetItemInstancePriority(item->Handle(), priority);
}

// ---- Forwarders ----

void ItemComponent::OnShowItemSuccess(void*, core::ShowItemSuccessEventArgs& e) {
  ShowItemInfo* info = InfoOf(e.UserData);
  auto* item = dynamic_cast<fw::item::Item*>(e.Item);
  // The logic type and the caller's data are taken out of the info now, because the event is
  // queued and the info goes back to the pool below.
  Events().Fire(this, ShowItemSuccessEventArgs::Create(
                          info ? info->ItemLogicType().type : std::type_index(typeid(void)), item,
                          e.Duration, info ? info->UserData() : e.UserData));
  if (info) {
    // The pending entry goes before the release; left behind, it would let a later hide release
    // the same info again.
    ForgetPending(item ? item->Id() : 0, info);
    ReferencePool::Release(info);
  }
}

void ItemComponent::OnShowItemFailure(void*, core::ShowItemFailureEventArgs& e) {
  Log::Warning(
      "Show item failure, item id '{0}', asset name '{1}', item group name '{2}', error message "
      "'{3}'.",
      e.ItemId, e.ItemAssetName, e.ItemGroupName, e.ErrorMessage);
  ShowItemInfo* info = InfoOf(e.UserData);
  Events().Fire(
      this,
      ShowItemFailureEventArgs::Create(
          e.ItemId, info ? info->ItemLogicType().type : std::type_index(typeid(void)),
          e.ItemAssetName, e.ItemGroupName, e.ErrorMessage, info ? info->UserData() : e.UserData));
  if (info) {
    ForgetPending(e.ItemId, info);
    ReferencePool::Release(info);
  }
}

// The load is still running, so the info is only read here; success, failure or a hide releases it
// later.
void ItemComponent::OnShowItemUpdate(void*, core::ShowItemUpdateEventArgs& e) {
  ShowItemInfo* info = InfoOf(e.UserData);
  Events().Fire(
      this,
      ShowItemUpdateEventArgs::Create(
          e.ItemId, info ? info->ItemLogicType().type : std::type_index(typeid(void)),
          e.ItemAssetName, e.ItemGroupName, e.Progress, info ? info->UserData() : e.UserData));
}

// Reads the info without releasing it, as for progress: several of these reports can come during
// one load.
void ItemComponent::OnShowItemDependencyAsset(void*, core::ShowItemDependencyAssetEventArgs& e) {
  ShowItemInfo* info = InfoOf(e.UserData);
  Events().Fire(this,
                ShowItemDependencyAssetEventArgs::Create(
                    e.ItemId, info ? info->ItemLogicType().type : std::type_index(typeid(void)),
                    e.ItemAssetName, e.ItemGroupName, e.DependencyAssetName, e.LoadedCount,
                    e.TotalCount, info ? info->UserData() : e.UserData));
}

// The data given to a hide is never wrapped in a ShowItemInfo, so it is passed on directly.
void ItemComponent::OnHideItemComplete(void*, core::HideItemCompleteEventArgs& e) {
  Events().Fire(
      this, HideItemCompleteEventArgs::Create(e.ItemId, e.ItemAssetName, e.ItemGroup, e.UserData));
}

// ---- Template type ----

void RegisterItemComponent() {
  // These names are the defaults of itemHelperTypeName and itemGroupHelperTypeName, so without the
  // registration a component with default settings would find no helper in Start.
  ClassRegistry::Register<DefaultItemHelper>(kDefaultItemHelperTypeName);
  ClassRegistry::Register<DefaultItemGroupHelper>(kDefaultItemGroupHelperTypeName);
  eng::ComponentRegistry::Register(
      "ItemComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        auto* c = o.AddComponent<ItemComponent>();
        // Awake decides on its subscriptions from these two flags, so they have to be filled in
        // before it runs.
        read("enableShowItemUpdateEvent", c->enableShowItemUpdateEvent);
        read("enableShowItemDependencyAssetEvent", c->enableShowItemDependencyAssetEvent);
        read("itemHelperTypeName", c->itemHelperTypeName);
        read("itemGroupHelperTypeName", c->itemGroupHelperTypeName);
        read.ReferenceNode("instanceRoot",
                           [c](eng::GameObject& target) { c->instanceRoot = &target; });
        ReadPoolGroups(read, "itemGroups", c->itemGroups);
        return c;
      });
}

}  // namespace fw::item
