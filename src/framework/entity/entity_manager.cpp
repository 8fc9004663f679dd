/*
 * Entities move through two records here: a pending entry in loadingByEntity_ while their template
 * loads, then an Info in infos_ from the start of the show until the hide is done. ShowEntity
 * either takes a pooled instance straight to InternalShow or starts a load whose callbacks arrive
 * with a serial number and end in InternalShow or FireFailure. InternalHide takes an entity out of
 * infos_ and queues it, and the next Update runs OnRecycle and returns the instance to its pool.
 * An instance root has to be set before groups are added, and a group has to exist before anything
 * is shown in it.
 */
#include "framework/entity/entity_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "engine/templates/template_instantiator.h"
#include "framework/core/framework_exception.h"
#include "framework/core/guard.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/resource/resource_asset_provider.h"
#include "framework/resource/resource_manager.h"

namespace fw {

EntityManager::EntityManager() = default;
EntityManager::~EntityManager() = default;

// Affects groups added from now on; objects of existing groups stay under the root they were made
// with.
void EntityManager::SetInstanceRoot(eng::GameObject* root) { root_ = root; }

bool EntityManager::HasEntityGroup(const std::string& name) const {
  return groups_.count(name) > 0;
}

EntityGroup* EntityManager::GetEntityGroup(const std::string& name) const {
  auto it = groups_.find(name);
  return it == groups_.end() ? nullptr : it->second.get();
}

std::vector<EntityGroup*> EntityManager::GetAllEntityGroups() const {
  std::vector<EntityGroup*> out;
  for (const auto& [name, group] : groups_) out.push_back(group.get());
  return out;
}

// The duplicate check comes before the root check, so adding an existing group returns false even
// when no root is set. A new group without a root throws.
bool EntityManager::AddEntityGroup(const std::string& name, float instanceAutoReleaseInterval,
                                   int instanceCapacity, float instanceExpireTime,
                                   int instancePriority) {
  if (name.empty()) throw FrameworkException("Entity group name is invalid.");
  if (HasEntityGroup(name)) return false;
  eng::GameObject* root = root_.Get();
  if (!root) throw FrameworkException("You must set the entity instance root first.");
  // The group object doubles as the parent under which OnLoadSuccess builds new instances.
  eng::GameObject* helper =
      root->world().CreateObject(Log::Format("Entity Group - {0}", name), root);
  groups_[name] = std::make_unique<EntityGroup>(name, instanceAutoReleaseInterval, instanceCapacity,
                                                instanceExpireTime, instancePriority, helper);
  return true;
}

// The pointer goes into the map node and stays good until that id is erased. Logic hooks can hide
// entities, so callers that run hooks look the id up again afterwards.
EntityManager::Info* EntityManager::FindInfo(int entityId) {
  auto it = infos_.find(entityId);
  return it == infos_.end() ? nullptr : &it->second;
}

const EntityManager::Info* EntityManager::FindInfo(int entityId) const {
  auto it = infos_.find(entityId);
  return it == infos_.end() ? nullptr : &it->second;
}

bool EntityManager::HasEntity(int entityId) const { return infos_.count(entityId) > 0; }
bool EntityManager::HasEntity(const std::string& assetName) const {
  return GetEntity(assetName) != nullptr;
}

// Null has two causes: the id is unknown, or its record exists but the component is gone.
// HasEntity is still true in the second case.
Entity* EntityManager::GetEntity(int entityId) const {
  const Info* info = FindInfo(entityId);
  return info ? info->entity.Get() : nullptr;
}

// infos_ is ordered by id, so the lowest matching id wins: with ids 7 and 3 on the same asset, 3
// is returned.
Entity* EntityManager::GetEntity(const std::string& assetName) const {
  if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
  for (const auto& [id, info] : infos_)
    if (Entity* e = info.entity.Get(); e && e->EntityAssetName() == assetName) return e;
  return nullptr;
}

std::vector<Entity*> EntityManager::GetEntities(const std::string& assetName) const {
  if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
  std::vector<Entity*> out;
  for (const auto& [id, info] : infos_)
    if (Entity* e = info.entity.Get(); e && e->EntityAssetName() == assetName) out.push_back(e);
  return out;
}

std::vector<Entity*> EntityManager::GetAllLoadedEntities() const {
  std::vector<Entity*> out;
  for (const auto& [id, info] : infos_)
    if (Entity* e = info.entity.Get()) out.push_back(e);
  return out;
}

// The pending map is unordered; sorting gives callers a stable, ascending list.
std::vector<int> EntityManager::GetAllLoadingEntityIds() const {
  std::vector<int> out;
  for (const auto& [id, loading] : loadingByEntity_) out.push_back(id);
  std::sort(out.begin(), out.end());
  return out;
}

bool EntityManager::IsLoadingEntity(int entityId) const {
  return loadingByEntity_.count(entityId) > 0;
}

// An entity still counts as valid inside its own OnHide, since its record is erased only after
// that hook returns.
bool EntityManager::IsValidEntity(const Entity* entity) const {
  return entity && HasEntity(entity->Id());
}

// Failures found after a show request was accepted are reported through here, as a warning plus an
// event. Bad arguments to ShowEntity throw instead and fire nothing.
void EntityManager::FireFailure(int entityId, const EntityLogicType& logicType,
                                const std::string& assetName, const std::string& groupName,
                                const std::string& message, void* userData) {
  Log::Warning(
      "Show entity failure, entity id '{0}', asset name '{1}', entity group name '{2}', error "
      "message '{3}'.",
      entityId, assetName, groupName, message);
  ModuleRegistry::Get<EventPool>().Fire(
      this, ShowEntityFailureEventArgs::Create(entityId, logicType.type, assetName, groupName,
                                               message, userData));
}

// The two id checks keep an id from being shown and loading at once, which lets HideEntity decide
// by looking in the pending map first.
void EntityManager::ShowEntity(int entityId, const EntityLogicType& logicType,
                               const std::string& assetName, const std::string& groupName,
                               int priority, void* userData) {
  if (assetName.empty()) throw FrameworkException("Entity asset name is invalid.");
  if (groupName.empty()) throw FrameworkException("Entity group name is invalid.");
  if (HasEntity(entityId)) throw FrameworkException("Entity id '{0}' is already exist.", entityId);
  if (IsLoadingEntity(entityId))
    throw FrameworkException("Entity '{0}' is already being loaded.", entityId);
  EntityGroup* group = GetEntityGroup(groupName);
  if (!group) throw FrameworkException("Entity group '{0}' is not exist.", groupName);

  if (EntityInstanceObject* free = group->InstancePool().Spawn(assetName)) {
    if (eng::GameObject* instance = free->Instance()) {
      // A pooled instance is shown within this call, with isNewInstance false and a load duration
      // of 0.
      InternalShow(entityId, assetName, group, instance, false, logicType, 0, userData);
      return;
    }
    group->InstancePool().Unspawn(free);  // its object went away with its scene; load anew
  }
  // Loads are tracked by serial because an id can be reused while an old load is still running.
  // Show 5 gets serial 1, hiding it puts 1 in releaseOnLoad_, and showing 5 again gets serial 2.
  // When load 1 arrives it is dropped, while load 2 still finds entity 5.
  int serial = ++serial_;
  // Both maps are filled before LoadAsset is called, so a callback finds its entry however soon it
  // runs.
  loadingByEntity_[entityId] = Loading{serial, entityId, assetName, group, logicType, userData};
  serialToEntity_[serial] = entityId;
  LoadAssetCallbacks callbacks;
  callbacks.success = [this, serial](const std::string&, const AssetPtr& asset, float duration,
                                     void*) { OnLoadSuccess(serial, asset, duration); };
  callbacks.failure = [this, serial](const std::string&, LoadResourceStatus,
                                     const std::string& error,
                                     void*) { OnLoadFailure(serial, error); };
  ModuleRegistry::Get<ResourceManager>().LoadAsset(assetName, priority, callbacks, userData,
                                                   AssetKind::Json);
}

void EntityManager::OnLoadSuccess(int serial, const AssetPtr& asset, float duration) {
  // erase returns 1 when this load was cancelled. No pool object will take the asset, so it is
  // unloaded here.
  if (releaseOnLoad_.erase(serial)) {
    ModuleRegistry::Get<ResourceManager>().UnloadAsset(asset);
    return;
  }
  auto s = serialToEntity_.find(serial);
  if (s == serialToEntity_.end()) return;
  int entityId = s->second;
  serialToEntity_.erase(s);
  // The request is moved out and its entry erased before anything is built, so the id no longer
  // counts as loading while the logic hooks run.
  Loading loading = std::move(loadingByEntity_.at(entityId));
  loadingByEntity_.erase(entityId);

  // The group's object may have been destroyed while the load was running; there is then no world
  // or parent to build in.
  eng::GameObject* parent = loading.group->Helper();
  if (!parent) {
    ModuleRegistry::Get<ResourceManager>().UnloadAsset(asset);
    return FireFailure(entityId, loading.logicType, loading.assetName, loading.group->Name(),
                       "Entity group object is gone.", loading.userData);
  }
  eng::TemplateInstantiator instantiator(parent->world(), DefaultAssetProvider());
  eng::InstantiateResult made =
      instantiator.InstantiateDocument(asset->As<JsonAsset>()->json(), loading.assetName, parent);
  if (!made) {
    ModuleRegistry::Get<ResourceManager>().UnloadAsset(asset);
    return FireFailure(entityId, loading.logicType, loading.assetName, loading.group->Name(),
                       made.ErrorText(), loading.userData);
  }
  // Registration comes before the show because InternalShow hands the instance back to this pool
  // when a hook throws. The asset goes into the pool object, so this path does not unload it.
  loading.group->InstancePool().Register(
      EntityInstanceObject::Create(loading.assetName, made.root, asset), true);
  InternalShow(entityId, loading.assetName, loading.group, made.root, true, loading.logicType,
               duration, loading.userData);
}

void EntityManager::OnLoadFailure(int serial, const std::string& error) {
  // A cancelled load that fails needs only its serial forgotten: there is no asset to unload, and
  // no failure event is fired.
  if (releaseOnLoad_.erase(serial)) return;
  auto s = serialToEntity_.find(serial);
  if (s == serialToEntity_.end()) return;
  int entityId = s->second;
  serialToEntity_.erase(s);
  Loading loading = std::move(loadingByEntity_.at(entityId));
  loadingByEntity_.erase(entityId);
  FireFailure(entityId, loading.logicType, loading.assetName, loading.group->Name(),
              Log::Format("Load entity failure, asset name '{0}', error message '{1}'.",
                          loading.assetName, error),
              loading.userData);
}

// Runs the show steps for pooled and new instances alike. An exception from any step ends in the
// catch block, which undoes the record and group membership and reports a failure instead of
// passing the exception on.
void EntityManager::InternalShow(int entityId, const std::string& assetName, EntityGroup* group,
                                 eng::GameObject* instance, bool isNewInstance,
                                 const EntityLogicType& logicType, float duration, void* userData) {
  try {
    // A pooled instance still carries the Entity component from its earlier show, so one is added
    // only the first time.
    Entity* entity = instance->GetComponent<Entity>();
    if (!entity) entity = instance->AddComponent<Entity>();
    // The record exists before OnInit, so the logic can already find its own entity by id through
    // the manager.
    Info& info = infos_[entityId];
    info = Info{};
    info.entity = entity;
    // The plain pointer is kept so that the group can still be told which entry to remove once the
    // reference yields null.
    info.raw = entity;
    entity->OnInit(entityId, assetName, group, isNewInstance, logicType, userData);
    info.status = Status::Inited;
    group->Add(entity);
    info.status = Status::WillShow;
    entity->OnShow(userData);
    info.status = Status::Showed;
    ModuleRegistry::Get<EventPool>().Fire(
        this, ShowEntitySuccessEventArgs::Create(entity, logicType.type, duration, userData));
  } catch (const std::exception& e) {
    if (Info* info = FindInfo(entityId)) {
      // When OnInit throws, group->Add has not run yet, so Remove is also called for an entity the
      // group does not hold.
      if (info->raw) group->Remove(info->raw);
      infos_.erase(entityId);
    }
    // The instance stays in the pool for later shows of the same asset; it is switched off so a
    // half-shown object does not remain active.
    group->InstancePool().Unspawn(instance);
    instance->SetActive(false);
    FireFailure(entityId, logicType, assetName, group->Name(), e.what(), userData);
  }
}

void EntityManager::HideEntity(int entityId, void* userData) {
  if (auto it = loadingByEntity_.find(entityId); it != loadingByEntity_.end()) {
    // The load itself is not stopped. Its serial is remembered so that the callback discards the
    // result, and the id is free for a new ShowEntity at once.
    releaseOnLoad_.insert(it->second.serial);
    serialToEntity_.erase(it->second.serial);
    loadingByEntity_.erase(it);
    return;
  }
  if (!HasEntity(entityId)) throw FrameworkException("Can not find entity '{0}'.", entityId);
  InternalHide(entityId, userData);
}

void EntityManager::HideEntity(Entity* entity, void* userData) {
  if (!entity) throw FrameworkException("Entity is invalid.");
  HideEntity(entity->Id(), userData);
}

void EntityManager::InternalHide(int entityId, void* userData) {
  Info* info = FindInfo(entityId);
  // Hooks can ask for the same entity to be hidden again; a hide already under way makes that
  // nested call return without doing anything.
  if (!info || info->status == Status::Hidden || info->status == Status::WillHide) return;
  // Children go first, then the entity leaves its parent.
  std::vector<int> children = info->children;
  // The loop runs over a copy because hiding a child detaches it, which erases it from the
  // parent's own list. With children 2 and 3, hiding 2 leaves only 3 in info->children while the
  // copy still holds both.
  for (int child : children) InternalHide(child, userData);
  // The children's hooks may have hidden this entity too, so its record is looked up again, and
  // once more after the detach.
  info = FindInfo(entityId);
  if (!info) return;
  if (info->parentId != 0) DetachEntity(entityId, userData);
  info = FindInfo(entityId);
  if (!info) return;

  // Set before OnHide, so that a nested hide returns early and AttachEntity refuses this entity
  // from here on.
  info->status = Status::WillHide;
  Entity* entity = info->entity.Get();
  fw::EntityGroup* group = nullptr;
  std::string assetName;
  if (entity) {
    // Name and group are read now because the completion event needs them after the record is
    // erased.
    assetName = entity->EntityAssetName();
    group = entity->EntityGroup();
    entity->OnHide(isShutdown_, userData);
    if (group) group->Remove(entity);
  } else {
    // With the component gone its group can't be asked for, so the stored pointer is removed from
    // every group.
    for (auto& [name, g] : groups_) g->Remove(info->raw);
  }
  info = FindInfo(entityId);
  if (!info) return;
  info->status = Status::Hidden;
  Info hidden = std::move(*info);
  infos_.erase(entityId);
  // No completion events are fired during shutdown.
  if (!isShutdown_)
    ModuleRegistry::Get<EventPool>().Fire(
        this, HideEntityCompleteEventArgs::Create(entityId, assetName, group, userData));
  // The instance is not free yet: it returns to the pool in the next Update, so showing the same
  // asset before then can't pick it up.
  if (entity) recycleQueue_.push_back(std::move(hidden));
}

// Starts from the first record on each pass, because hiding one entity also erases its children
// and would invalidate a running iterator.
void EntityManager::HideAllLoadedEntities(void* userData) {
  while (!infos_.empty()) InternalHide(infos_.begin()->first, userData);
}

void EntityManager::HideAllLoadingEntities() {
  // The serials are saved before the maps are cleared; without them the callbacks would not know
  // to unload the arriving assets.
  for (auto& [id, loading] : loadingByEntity_) releaseOnLoad_.insert(loading.serial);
  loadingByEntity_.clear();
  serialToEntity_.clear();
}

Entity* EntityManager::GetParentEntity(int childEntityId) const {
  const Info* info = FindInfo(childEntityId);
  if (!info) throw FrameworkException("Can not find child entity '{0}'.", childEntityId);
  return info->parentId ? GetEntity(info->parentId) : nullptr;
}

int EntityManager::GetChildEntityCount(int parentEntityId) const {
  const Info* info = FindInfo(parentEntityId);
  if (!info) throw FrameworkException("Can not find parent entity '{0}'.", parentEntityId);
  return int(info->children.size());
}

// Children are kept in attach order, so this is the one attached longest ago; null when there are
// none.
Entity* EntityManager::GetChildEntity(int parentEntityId) const {
  const Info* info = FindInfo(parentEntityId);
  if (!info) throw FrameworkException("Can not find parent entity '{0}'.", parentEntityId);
  return info->children.empty() ? nullptr : GetEntity(info->children.front());
}

// Children whose component is gone are left out, so the result can be shorter than
// GetChildEntityCount.
std::vector<Entity*> EntityManager::GetChildEntities(int parentEntityId) const {
  const Info* info = FindInfo(parentEntityId);
  if (!info) throw FrameworkException("Can not find parent entity '{0}'.", parentEntityId);
  std::vector<Entity*> out;
  for (int id : info->children)
    if (Entity* e = GetEntity(id)) out.push_back(e);
  return out;
}

void EntityManager::AttachEntity(int childEntityId, int parentEntityId,
                                 eng::GameObject* parentObject, void* userData) {
  if (childEntityId == parentEntityId)
    throw FrameworkException(
        "Can not attach entity when child entity id equals to parent entity id '{0}'.",
        parentEntityId);
  Info* child = FindInfo(childEntityId);
  if (!child) throw FrameworkException("Can not find child entity '{0}'.", childEntityId);
  // Relies on the order of Status: WillHide and everything after it counts as hidden, everything
  // before it may be attached.
  if (child->status >= Status::WillHide)
    throw FrameworkException("Can not attach entity when child entity status is hidden.");
  Info* parent = FindInfo(parentEntityId);
  if (!parent) throw FrameworkException("Can not find parent entity '{0}'.", parentEntityId);
  if (parent->status >= Status::WillHide)
    throw FrameworkException("Can not attach entity when parent entity status is hidden.");
  // Walks from the new parent up to the root, where parentId is 0. If 3 is under 2 and 2 is under
  // 1, attaching 1 under 3 visits 3, 2, then 1, which is the child itself, so it throws.
  for (int p = parentEntityId; p != 0;) {  // no cycles
    if (p == childEntityId)
      throw FrameworkException("Can not attach entity '{0}' under its own child.", childEntityId);
    const Info* up = FindInfo(p);
    p = up ? up->parentId : 0;
  }
  // A child has one parent at a time; moving it runs the detach hooks of the old pair before the
  // attach hooks of the new one.
  if (child->parentId != 0) DetachEntity(childEntityId, userData);
  child = FindInfo(childEntityId);
  parent = FindInfo(parentEntityId);
  Entity* childEntity = child->entity.Get();
  Entity* parentEntity = parent->entity.Get();
  // Checked before the links are written, so this exception leaves no half-made link.
  if (!childEntity || !parentEntity) throw FrameworkException("Entity is invalid.");
  child->parentId = parentEntityId;
  parent->children.push_back(childEntityId);
  eng::GameObject* where = parentObject ? parentObject : parentEntity->Handle();
  // Both links are in place before the hooks run, so the logic sees the new relation. The parent
  // hears first, then the child.
  parentEntity->OnAttached(childEntity, where, userData);
  childEntity->OnAttachTo(parentEntity, where, userData);
}

void EntityManager::DetachEntity(int childEntityId, void* userData) {
  Info* child = FindInfo(childEntityId);
  if (!child) throw FrameworkException("Can not find child entity '{0}'.", childEntityId);
  // Detaching an entity without a parent is allowed and does nothing.
  if (child->parentId == 0) return;
  int parentId = child->parentId;
  // The link is cut on both sides before the hooks run, so GetParentEntity already returns null
  // for the child inside them.
  child->parentId = 0;
  Info* parent = FindInfo(parentId);
  Entity* childEntity = child->entity.Get();
  Entity* parentEntity = parent ? parent->entity.Get() : nullptr;
  if (parent)
    parent->children.erase(
        std::remove(parent->children.begin(), parent->children.end(), childEntityId),
        parent->children.end());
  // The hooks take both entities, so they are skipped when either component is gone; the links are
  // removed all the same.
  if (parentEntity && childEntity) {
    parentEntity->OnDetached(childEntity, userData);
    childEntity->OnDetachFrom(parentEntity, userData);
  }
}

void EntityManager::DetachChildEntities(int parentEntityId, void* userData) {
  Info* parent = FindInfo(parentEntityId);
  if (!parent) throw FrameworkException("Can not find parent entity '{0}'.", parentEntityId);
  // Copied because DetachEntity erases from the parent's list during the loop.
  std::vector<int> children = parent->children;
  for (int child : children) DetachEntity(child, userData);
}

void EntityManager::Update(float elapseSeconds, float realElapseSeconds) {
  std::vector<Info> recycle;
  // The queue is emptied by the swap first, so an entity hidden from within OnRecycle is queued
  // for the next Update instead of changing the vector being looped over.
  recycle.swap(recycleQueue_);
  for (Info& info : recycle) {
    Entity* entity = info.entity.Get();
    if (!entity) continue;
    fw::EntityGroup* group = entity->EntityGroup();
    info.status = Status::WillRecycle;
    entity->OnRecycle();
    info.status = Status::Recycled;
    // Comes after OnRecycle, so the logic finishes its cleanup before the instance can be handed
    // to another show.
    if (group) group->InstancePool().Unspawn(entity->Handle());
  }
  // Groups update after recycling, so shows requested during their update can already use the
  // instances freed above.
  for (auto& [name, group] : groups_) group->Update(elapseSeconds, realElapseSeconds);
}

void EntityManager::Shutdown() {
  // While set, OnHide receives true for isShutdown and InternalHide fires no events.
  isShutdown_ = true;
  Guard("Entity manager shutdown", [&] { HideAllLoadedEntities(nullptr); });
  // Entities hidden just now are dropped from the queue without OnRecycle. The groups go only
  // after the hides, since InternalHide still calls into them.
  recycleQueue_.clear();
  groups_.clear();
  loadingByEntity_.clear();
  serialToEntity_.clear();
  releaseOnLoad_.clear();
  // Reset so that shows and hides after a shutdown behave normally again.
  isShutdown_ = false;
}

void EntityComponent::Awake() {
  EntityManager& manager = Manager();
  // An instance root that was set earlier is kept; otherwise one is made under this component's
  // object. This must come before the loop, as AddEntityGroup throws without a root.
  if (!manager.InstanceRoot())
    manager.SetInstanceRoot(world().CreateObject("Entity Instances", &gameObject()));
  for (const auto& g : entityGroups)
    if (!manager.AddEntityGroup(g.name, g.instanceAutoReleaseInterval, g.instanceCapacity,
                                g.instanceExpireTime, g.instancePriority))
      Log::Warning("Add entity group '{0}' failure.", g.name);
}

void EntityComponent::SetEntityInstanceLocked(Entity* entity, bool locked) {
  if (!entity) return Log::Warning("Entity is invalid.");
  fw::EntityGroup* group = entity->EntityGroup();
  if (!group) return Log::Warning("Entity group is invalid.");
  // The pool entry is found by the entity's game object, not by its id.
  group->SetEntityInstanceLocked(entity->Handle(), locked);
}

void EntityComponent::SetInstancePriority(Entity* entity, int priority) {
  if (!entity) return Log::Warning("Entity is invalid.");
  fw::EntityGroup* group = entity->EntityGroup();
  if (!group) return Log::Warning("Entity group is invalid.");
  group->SetEntityInstancePriority(entity->Handle(), priority);
}

}  // namespace fw

namespace fw {

void RegisterEntityComponentType() {
  eng::ComponentRegistry::Register(
      "EntityComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        auto* c = o.AddComponent<EntityComponent>();
        // The list has to be filled before Awake runs, because Awake is where the groups are
        // created from it.
        ReadPoolGroups(read, "entityGroups", c->entityGroups);
        return c;
      });
}

}  // namespace fw
