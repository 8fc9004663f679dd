/*
 * Opens, closes and recycles UI forms that live in named, depth-ordered groups. An open takes a
 * serial id, then either reuses a pooled instance at once or records the request in loading_ and
 * starts a template load whose callbacks find it again by that id. Both routes end in
 * InternalOpen, which puts the form in its group or undoes the open and reports a failure. Closing
 * removes the form from its group at once, but its instance returns to the pool in a later Update.
 * The instance root must be set before groups are added, which UIComponent::Awake takes care of.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_context.h"
#include "engine/templates/template_fields.h"
#include "engine/templates/template_instantiator.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/core/guard.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_asset_provider.h"
#include "framework/resource/resource_manager.h"

namespace fw {

UIManager::UIManager() : pool_("UI Instance Pool", false, ObjectPoolSettings{}) {}
UIManager::~UIManager() { pool_.Shutdown(); }

UIGroup* UIManager::GetUIGroup(const std::string& name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : it->second.get();
}

// The map yields groups in name order and the sort is stable, so groups of equal depth stay in
// name order and the result is the same on every call.
std::vector<UIGroup*> UIManager::GetAllUIGroups() const {
  std::vector<UIGroup*> out;
  for (const auto& [name, g] : groups_) out.push_back(g.get());
  std::stable_sort(out.begin(), out.end(),
                   [](UIGroup* a, UIGroup* b) { return a->Depth() < b->Depth(); });
  return out;
}

// Moving each group to the end in rising depth order leaves the deepest value last among the
// siblings: depths 5, 0 and 2 end up as 0, 2, 5. Groups whose object is gone are skipped.
void UIManager::SortGroupObjects() {
  for (UIGroup* g : GetAllUIGroups())
    if (eng::GameObject* o = g->Handle()) o->SetAsLastSibling();
}

// An empty name or a missing root throws, while a duplicate name only returns false and leaves the
// existing group and its depth as they were.
bool UIManager::AddUIGroup(const std::string& name, int depth) {
  if (name.empty()) throw FrameworkException("UI group name is invalid.");
  if (HasUIGroup(name)) return false;
  eng::GameObject* root = root_.Get();
  if (!root) throw FrameworkException("You must set the UI instance root first.");
  eng::GameObject* object = root->world().CreateObject(Log::Format("UI Group - {0}", name), root);
  UIGroupHelper* helper = nullptr;
  if (helperFactory_) Guard("UI group helper factory", [&] { helper = helperFactory_(*object); });
  // Reached with a null helper when no factory is set or the factory gave none, so a group still
  // gets a plain helper.
  if (!helper) helper = object->AddComponent<UIGroupHelper>();
  groups_[name] = std::make_unique<UIGroup>(name, depth, helper);
  SortGroupObjects();
  return true;
}

void UIManager::SetUIGroupDepth(const std::string& name, int depth) {
  UIGroup* group = GetUIGroup(name);
  if (!group) throw FrameworkException("UI group '{0}' is not exist.", name);
  group->SetDepth(depth);
  SortGroupObjects();
}

UIForm* UIManager::GetUIForm(int serialId) const {
  for (const auto& [name, g] : groups_)
    if (UIForm* f = g->GetUIForm(serialId)) return f;
  return nullptr;
}

// With several open instances of one asset this returns a match from the first group by name, not
// by depth; GetUIForms returns them all.
UIForm* UIManager::GetUIForm(const std::string& assetName) const {
  if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
  for (const auto& [name, g] : groups_)
    if (UIForm* f = g->GetUIForm(assetName)) return f;
  return nullptr;
}

std::vector<UIForm*> UIManager::GetUIForms(const std::string& assetName) const {
  if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
  std::vector<UIForm*> out;
  for (const auto& [name, g] : groups_)
    for (UIForm* f : g->GetUIForms(assetName)) out.push_back(f);
  return out;
}

std::vector<UIForm*> UIManager::GetAllLoadedUIForms() const {
  std::vector<UIForm*> out;
  for (const auto& [name, g] : groups_)
    for (UIForm* f : g->GetAllUIForms()) out.push_back(f);
  return out;
}

std::vector<int> UIManager::GetAllLoadingUIFormSerialIds() const {
  std::vector<int> out;
  for (const auto& [serial, l] : loading_) out.push_back(serial);
  return out;
}

bool UIManager::IsLoadingUIForm(const std::string& assetName) const {
  if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
  return std::any_of(loading_.begin(), loading_.end(),
                     [&](const auto& l) { return l.second.assetName == assetName; });
}

// Valid means open in some group right now: a form that has been closed fails the lookup even
// while it waits in recycleQueue_.
bool UIManager::IsValidUIForm(const UIForm* form) const {
  return form && HasUIForm(form->SerialId());
}

// Shared end of every failed open that was not cancelled, whether the load, the instantiation or
// the form's own callbacks failed. The caller already has or will get a serial id, so the event is
// how it learns of the failure.
void UIManager::FireFailure(int serialId, const std::string& assetName,
                            const std::string& groupName, bool pauseCovered,
                            const std::string& message, void* userData) {
  Log::Warning(
      "Open UI form failure, asset name '{0}', UI group name '{1}', pause covered UI form '{2}', "
      "error message '{3}'.",
      assetName, groupName, pauseCovered, message);
  ModuleRegistry::Get<EventPool>().Fire(
      this, OpenUIFormFailureEventArgs::Create(serialId, assetName, groupName, pauseCovered,
                                               message, userData));
}

int UIManager::OpenUIForm(const std::string& assetName, const std::string& groupName, int priority,
                          bool pauseCoveredUIForm, void* userData) {
  if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
  if (groupName.empty()) throw FrameworkException("UI group name is invalid.");
  UIGroup* group = GetUIGroup(groupName);
  if (!group) throw FrameworkException("UI group '{0}' is not exist.", groupName);
  // The id is taken before the pool is tried, so pooled and loaded opens are numbered alike. The
  // first id is 1, and a failed open uses up its number.
  int serialId = ++serial_;
  // A pooled form opens inside this call, so its OnInit and OnOpen run before the caller has the
  // returned id. The duration passed on is 0 because nothing was loaded.
  if (UIFormInstanceObject* free = pool_.Spawn(assetName)) {
    if (eng::GameObject* instance = free->Instance()) {
      InternalOpen(serialId, assetName, group, instance, pauseCoveredUIForm, false, 0, userData);
      return serialId;
    }
    pool_.Unspawn(free);  // its object went away; load anew
  }
  // Recorded before LoadAsset is called, so the entry exists whenever a callback arrives. The
  // callbacks capture just the id and look the entry up again, which lets a close remove it in the
  // meantime.
  loading_[serialId] = Loading{assetName, group, pauseCoveredUIForm, userData};
  LoadAssetCallbacks callbacks;
  callbacks.success = [this, serialId](const std::string&, const AssetPtr& asset, float duration,
                                       void*) { OnLoadSuccess(serialId, asset, duration); };
  callbacks.failure = [this, serialId](const std::string&, LoadResourceStatus,
                                       const std::string& error,
                                       void*) { OnLoadFailure(serialId, error); };
  ModuleRegistry::Get<ResourceManager>().LoadAsset(assetName, priority, callbacks, userData,
                                                   AssetKind::Json);
  return serialId;
}

void UIManager::OnLoadSuccess(int serialId, const AssetPtr& asset, float duration) {
  // The id is here if the form was closed while loading. The asset is given back and no event is
  // fired, and erasing the id ends the request.
  if (releaseOnLoad_.erase(serialId)) {
    ModuleRegistry::Get<ResourceManager>().UnloadAsset(asset);
    return;
  }
  auto it = loading_.find(serialId);
  if (it == loading_.end()) return;
  // Copied because the erase destroys the entry. The entry has to go before InternalOpen:
  // otherwise a CloseUIForm by id from OnOpen would see the form as still loading and take the
  // cancel path instead of closing it.
  Loading l = it->second;
  loading_.erase(it);
  eng::GameObject* parent = l.group->Handle();
  if (!parent) {
    ModuleRegistry::Get<ResourceManager>().UnloadAsset(asset);
    return FireFailure(serialId, l.assetName, l.group->Name(), l.pauseCoveredUIForm,
                       "UI group object is gone.", l.userData);
  }
  eng::TemplateInstantiator instantiator(parent->world(), DefaultAssetProvider());
  // The cast to JsonAsset relies on OpenUIForm having requested the asset as AssetKind::Json.
  eng::InstantiateResult made =
      instantiator.InstantiateDocument(asset->As<JsonAsset>()->json(), l.assetName, parent);
  if (!made) {
    ModuleRegistry::Get<ResourceManager>().UnloadAsset(asset);
    return FireFailure(serialId, l.assetName, l.group->Name(), l.pauseCoveredUIForm,
                       made.ErrorText(), l.userData);
  }
  // Registered before opening because InternalOpen hands the instance back with Unspawn if opening
  // fails. From here on the asset travels with the pooled object, so the later failure path does
  // not unload it itself.
  pool_.Register(UIFormInstanceObject::Create(l.assetName, made.root, asset), true);
  InternalOpen(serialId, l.assetName, l.group, made.root, l.pauseCoveredUIForm, true, duration,
               l.userData);
}

void UIManager::OnLoadFailure(int serialId, const std::string& error) {
  // A load that was cancelled and then failed has no asset to give back, so only the id is
  // dropped.
  if (releaseOnLoad_.erase(serialId)) return;
  auto it = loading_.find(serialId);
  if (it == loading_.end()) return;
  Loading l = it->second;
  loading_.erase(it);
  FireFailure(serialId, l.assetName, l.group->Name(), l.pauseCoveredUIForm,
              Log::Format("Load UI form failure, asset name '{0}', error message '{1}'.",
                          l.assetName, error),
              l.userData);
}

// Order matters: OnInit gives the form its id and group before the group takes it in, and Refresh
// runs once OnOpen has finished. An exception from any step lands in the catch, so opening errors
// reach the caller as an event and not as a throw.
void UIManager::InternalOpen(int serialId, const std::string& assetName, UIGroup* group,
                             eng::GameObject* instance, bool pauseCoveredUIForm, bool isNewInstance,
                             float duration, void* userData) {
  UIForm* form = nullptr;
  try {
    // A reused instance may still carry the UIForm from its earlier use; a second one is not
    // added.
    form = instance->GetComponent<UIForm>();
    if (!form) form = instance->AddComponent<UIForm>();
    form->OnInit(serialId, assetName, group, pauseCoveredUIForm, isNewInstance, userData);
    group->AddUIForm(form);
    form->OnOpen(userData);
    group->Refresh();
    ModuleRegistry::Get<EventPool>().Fire(
        this, OpenUIFormSuccessEventArgs::Create(form, duration, userData));
  } catch (const std::exception& e) {
    // form is null if fetching or adding the component threw, and then there is nothing to take
    // out of the group. The instance is hidden and returned to the pool at once, without OnClose
    // or the recycle queue.
    if (form) group->RemoveUIForm(form);
    instance->SetActive(false);
    pool_.Unspawn(instance);
    FireFailure(serialId, assetName, group->Name(), pauseCoveredUIForm, e.what(), userData);
  }
}

void UIManager::CloseUIForm(int serialId, void* userData) {
  // A running load is not stopped. Its id moves from loading_ to releaseOnLoad_, so the callback
  // discards the result; userData goes unused and no close event is fired.
  if (IsLoadingUIForm(serialId)) {
    releaseOnLoad_.insert(serialId);
    loading_.erase(serialId);
    return;
  }
  UIForm* form = GetUIForm(serialId);
  if (!form) {
    Log::Warning("Can not close UI form '{0}': it is not open.", serialId);
    return;
  }
  CloseUIForm(form, userData);
}

void UIManager::CloseUIForm(UIForm* form, void* userData) {
  if (!form) {
    Log::Warning("Can not close UI form: the form is invalid.");
    return;
  }
  UIGroup* group = form->UIGroup();
  // Membership in the group is what counts as open, so a second close of the same form, even one
  // made from its own OnClose, ends here.
  if (!group || !group->Contains(form)) {
    Log::Warning("Can not close UI form '{0}' ({1}): it is already closed.",
                 form->UIFormAssetName(), form->SerialId());
    return;
  }
  int serialId = form->SerialId();
  std::string assetName = form->UIFormAssetName();
  // Removed before OnClose so that lookups made from the callback no longer find the form; Refresh
  // then lets the group settle without it.
  group->RemoveUIForm(form);
  form->OnClose(isShutdown_, userData);
  group->Refresh();
  if (!isShutdown_)
    ModuleRegistry::Get<EventPool>().Fire(
        this, CloseUIFormCompleteEventArgs::Create(serialId, assetName, group, userData));
  // OnRecycle and the return to the pool wait for Update, so an open made right after this close
  // cannot be handed the same instance. The Ref lets Update notice a form whose object went away
  // first.
  recycleQueue_.push_back(eng::Ref<UIForm>(form));
}

void UIManager::CloseAllLoadedUIForms(void* userData) {
  // Works on a snapshot because closing changes the groups. The check skips forms that an earlier
  // form's OnClose has already closed.
  for (UIForm* form : GetAllLoadedUIForms())
    if (HasUIForm(form->SerialId())) CloseUIForm(form, userData);
}

void UIManager::CloseAllLoadingUIForms() {
  for (const auto& [serial, l] : loading_) releaseOnLoad_.insert(serial);
  loading_.clear();
}

// A null form throws here, whereas CloseUIForm only warns. The group is reordered and refreshed
// before OnRefocus, so the callback sees the new order.
void UIManager::RefocusUIForm(UIForm* form, void* userData) {
  if (!form) throw FrameworkException("UI form is invalid.");
  UIGroup* group = form->UIGroup();
  if (!group || !group->Contains(form)) {
    Log::Warning("Can not refocus UI form '{0}': it is not open.", form->UIFormAssetName());
    return;
  }
  group->RefocusUIForm(form);
  group->Refresh();
  form->OnRefocus(userData);
}

void UIManager::SetUIFormInstanceLocked(eng::GameObject* instance, bool locked) {
  if (!instance) throw FrameworkException("UI form instance is invalid.");
  pool_.SetLocked(instance, locked);
}

void UIManager::SetUIFormInstancePriority(eng::GameObject* instance, int priority) {
  if (!instance) throw FrameworkException("UI form instance is invalid.");
  pool_.SetPriority(instance, priority);
}

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
  std::vector<eng::Ref<UIForm>> recycle;
  // Swapping empties the member first, so a form closed from an OnRecycle is queued for the next
  // Update and does not disturb this loop.
  recycle.swap(recycleQueue_);
  for (auto& ref : recycle) {
    UIForm* form = ref.Get();
    if (!form) continue;
    // Runs before Unspawn, while the instance is still out of the pool and cannot be reused.
    form->OnRecycle();
    pool_.Unspawn(form->Handle());
  }
  pool_.Update(elapseSeconds, realElapseSeconds);
  for (UIGroup* g : GetAllUIGroups()) g->Update(elapseSeconds, realElapseSeconds);
}

void UIManager::Shutdown() {
  // While set, CloseUIForm passes true to OnClose and fires no close events.
  isShutdown_ = true;
  Guard("UI manager shutdown", [&] { CloseAllLoadedUIForms(nullptr); });
  isShutdown_ = false;
  // The closes above filled this queue; clearing it means those forms get no OnRecycle. loading_
  // is emptied before groups_ because its entries hold plain pointers to the groups. serial_ is
  // not reset, so a late load callback cannot match a form opened afterwards.
  recycleQueue_.clear();
  loading_.clear();
  releaseOnLoad_.clear();
  pool_.Shutdown();
  groups_.clear();
}

// The root and the helper factory are set before the groups: AddUIGroup throws without a root, and
// a group's helper is chosen once, when the group is made.
void UIComponent::Awake() {
  UIManager& manager = Manager();
  if (instanceRoot) manager.SetInstanceRoot(instanceRoot.Get());
  if (!manager.InstanceRoot())
    manager.SetInstanceRoot(world().CreateObject("UI Form Instances", &gameObject()));
  if (!uiGroupHelperTypeName.empty()) {
    manager.SetUIGroupHelperFactory(
        [name = uiGroupHelperTypeName](eng::GameObject& object) -> UIGroupHelper* {
          std::unique_ptr<UIGroupHelper> helper = ClassRegistry::Create<UIGroupHelper>(name);
          if (!helper) {
            Log::Error("Can not create UI group helper '{0}'.", name);
            // Null makes AddUIGroup fall back to the plain UIGroupHelper.
            return nullptr;
          }
          return static_cast<UIGroupHelper*>(object.AddComponent(std::move(helper)));
        });
  }
  // A name that is already taken only logs a warning and the loop goes on, but an empty name
  // throws and ends it.
  for (const auto& g : uiGroups)
    if (!manager.AddUIGroup(g.name, g.depth)) Log::Warning("Add UI group '{0}' failure.", g.name);
}

// Takes the form and passes on its object, which is the key the pool uses. A null form is logged
// here and never reaches the manager's throwing check.
void UIComponent::SetUIFormInstanceLocked(UIForm* form, bool locked) {
  if (!form) return Log::Warning("UI form is invalid.");
  Manager().SetUIFormInstanceLocked(form->Handle(), locked);
}

void UIComponent::SetUIFormInstancePriority(UIForm* form, int priority) {
  if (!form) return Log::Warning("UI form is invalid.");
  Manager().SetUIFormInstancePriority(form->Handle(), priority);
}

}  // namespace fw

namespace fw {

void RegisterUIComponentType() {
  eng::ComponentRegistry::Register(
      "UIComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        auto* c = o.AddComponent<UIComponent>();
        read("uiGroupHelperTypeName", c->uiGroupHelperTypeName);
        read.ReferenceNode("instanceRoot",
                           [c](eng::GameObject& target) { c->instanceRoot = &target; });
        const nlohmann::json* groups = read.Find("uiGroups");
        if (!groups) return c;
        if (!groups->is_array()) {
          read.ReportWrongType("uiGroups", "an array of groups", *groups);
          return c;
        }
        // A bad entry is reported and skipped while the rest are still read: [{"name": "A"}, 5]
        // gives one group A at depth 0 and one report.
        for (const auto& g : *groups) {
          if (!g.is_object()) {
            read.ReportWrongType("uiGroups", "an array of groups", *groups);
            continue;
          }
          UIComponent::GroupSettings s;
          eng::FieldReader group(g, read.context());
          group.Require("name");
          group("name", s.name);
          group("depth", s.depth);
          group.Finish();
          c->uiGroups.push_back(s);
        }
        return c;
      });
}

}  // namespace fw
