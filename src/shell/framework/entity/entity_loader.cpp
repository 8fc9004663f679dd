/*
 * Tracks an owner's entities in two maps keyed by serial id. A show enters its callback in
 * dicCallback, and the success event then adds the entity to dicSerial2Entity. The callback entry
 * stays after that, because its presence marks the serial as still wanted. Hiding removes both
 * entries, which also cancels a show that is still loading.
 */
#include "shell/framework/entity/entity_loader.h"

#include <algorithm>

#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/entity/entity_extension.h"

namespace Ombrel {

namespace {
fw::EntityManager& Entities() { return fw::ModuleRegistry::Get<fw::EntityManager>(); }
fw::EventPool& Events() { return fw::ModuleRegistry::Get<fw::EventPool>(); }
}  // namespace

// Falls back to the language's own type name when the class registry has none; the text identifies
// the owner in the failure warning.
std::string EntityLoader::OwnerName(const std::type_info& type) {
  std::string name = fw::ClassRegistry::NameOf(std::type_index(type));
  return name.empty() ? type.name() : name;
}

EntityLoader* EntityLoader::CreateFor(const void* owner, std::string ownerText) {
  auto* loader = fw::ReferencePool::Acquire<EntityLoader>();
  loader->Owner = owner;
  loader->ownerText_ = std::move(ownerText);
  // Both subscriptions bind this loader's address, so Clear has to remove them before the record
  // can serve another owner.
  Events().Subscribe(fw::ShowEntitySuccessEventArgs::EventId,
                     fw::EventHandler(loader, &EntityLoader::OnShowEntitySuccess));
  Events().Subscribe(fw::ShowEntityFailureEventArgs::EventId,
                     fw::EventHandler(loader, &EntityLoader::OnShowEntityFail));
  loader->subscribed_ = true;
  return loader;
}

int EntityLoader::ShowEntity(int entityId, const fw::EntityLogicType& logicType,
                             ShowCallback onShowSuccess, void* userData) {
  return ShowWithSerial(EntityExtension::GenerateSerialId(GameEntry::Entity), entityId, logicType,
                        std::move(onShowSuccess), userData);
}

int EntityLoader::ShowWithSerial(int serialId, int entityId, const fw::EntityLogicType& logicType,
                                 ShowCallback onShowSuccess, void* userData) {
  // Registered before the show starts, so the success handler finds the entry however early the
  // event comes. An empty callback is stored too, since the entry itself marks the serial as
  // wanted. With a serial that is already present, emplace keeps the earlier callback.
  dicCallback.emplace(serialId, std::move(onShowSuccess));
  EntityExtension::ShowEntity(GameEntry::Entity, serialId, entityId, logicType, userData);
  return serialId;
}

// False while the entity is still loading: the map is filled only by the success event.
bool EntityLoader::HasEntity(int serialId) const { return GetEntity(serialId) != nullptr; }

fw::Entity* EntityLoader::GetEntity(int serialId) const {
  auto it = dicSerial2Entity.find(serialId);
  return it == dicSerial2Entity.end() ? nullptr : it->second;
}

// Returns a separate list in ascending serial order, so the caller may hide entities while walking
// it.
std::vector<fw::Entity*> EntityLoader::GetAllEntities() const {
  std::vector<fw::Entity*> all;
  for (auto& [serial, entity] : dicSerial2Entity) all.push_back(entity);
  return all;
}

void EntityLoader::HideEntity(int serialId) {
  auto it = dicSerial2Entity.find(serialId);
  fw::Entity* entity = it == dicSerial2Entity.end() ? nullptr : it->second;
  // Also logged for a show that is still pending; erasing its callback below is what cancels it.
  if (!entity) fw::Log::Info("Can find entity('serial id:{0}') ", serialId);
  if (it != dicSerial2Entity.end()) dicSerial2Entity.erase(it);
  dicCallback.erase(serialId);
  if (!entity) return;
  // Children are dealt with before their parent hides. If 5 is hidden with children 6 (held here)
  // and 9 (not held), 6 is hidden through this same method, 9 is only detached, and then 5 itself
  // hides.
  for (fw::Entity* child : Entities().GetChildEntities(entity->Id())) {
    if (dicSerial2Entity.count(child->Id()))
      HideEntity(child->Id());
    else
      Entities().DetachEntity(child->Id());
  }
  Entities().HideEntity(entity);
}

void EntityLoader::HideEntity(fw::Entity* entity) {
  if (entity) HideEntity(entity->Id());
}

void EntityLoader::DetachFromForeignParent(fw::Entity* entity) {
  fw::Entity* parent = Entities().GetParentEntity(entity->Id());
  // A child of an entity this loader does not hold is cut loose first; a child of a held parent is
  // left to be hidden with that parent.
  if (parent && !dicSerial2Entity.count(parent->Id())) Entities().DetachEntity(entity->Id());
}

void EntityLoader::HideAllEntity() {
  tempList.clear();
  for (auto& [serial, entity] : dicSerial2Entity) DetachFromForeignParent(entity);
  // The serials are copied first because HideEntity erases from the map, which would break a loop
  // running over it. The count check below skips entities that went with their parent: with 4 a
  // child of 3, hiding 3 also removes 4.
  for (auto& [serial, entity] : dicSerial2Entity) tempList.push_back(serial);
  for (int serial : tempList)
    if (dicSerial2Entity.count(serial)) HideEntity(serial);
  dicSerial2Entity.clear();
  // Drops the shows still loading as well, so their entities are hidden on arrival.
  dicCallback.clear();
}

// Unlike HideAllEntity, this leaves dicCallback alone for pending shows, so an entity still
// loading is accepted when it arrives.
void EntityLoader::HideAllEntityIgnoreSomeOne(const std::vector<int>& ignore) {
  tempList.clear();
  for (auto& [serial, entity] : dicSerial2Entity) {
    if (std::find(ignore.begin(), ignore.end(), serial) != ignore.end()) continue;
    DetachFromForeignParent(entity);
    tempList.push_back(serial);
  }
  for (int serial : tempList)
    if (dicSerial2Entity.count(serial)) HideEntity(serial);
}

void EntityLoader::OnShowEntitySuccess(void*, fw::GameEventArgs& e) {
  auto& shown = static_cast<fw::ShowEntitySuccessEventArgs&>(e);
  fw::Entity* entity = shown.Entity;
  if (!entity) return;
  int key = entity->Id();
  auto it = dicCallback.find(key);
  if (it != dicCallback.end()) {
    // Stored before the callback runs, so the callback can already look the entity up by its
    // serial.
    dicSerial2Entity[key] = entity;
    if (it->second) it->second(entity);
    return;
  }
  // A standard exception from the hide is logged here and does not travel on into the event
  // dispatch.
  try {
    Entities().HideEntity(entity);
  } catch (const std::exception&) {
    fw::Log::Error("hide entity without dicCallback error. EntityId={0}", key);
  }
}

// Failures of serials not registered here are ignored. For a registered one the show callback is
// dropped without being called, so the owner gets no notice beyond the warning.
void EntityLoader::OnShowEntityFail(void*, fw::GameEventArgs& e) {
  auto& failed = static_cast<fw::ShowEntityFailureEventArgs&>(e);
  auto it = dicCallback.find(failed.EntityId);
  if (it == dicCallback.end()) return;
  dicCallback.erase(it);
  fw::Log::Warning("{0} Show entity failure with error message '{1}'.", ownerText_,
                   failed.ErrorMessage);
}

void EntityLoader::Clear() {
  Owner = nullptr;
  ownerText_.clear();
  dicCallback.clear();
  dicSerial2Entity.clear();
  tempList.clear();
  // The handlers are rebuilt from the same object and methods as in CreateFor so that they match
  // the subscriptions. The flag keeps a repeated Clear from unsubscribing twice.
  if (subscribed_) {
    Events().Unsubscribe(fw::ShowEntitySuccessEventArgs::EventId,
                         fw::EventHandler(this, &EntityLoader::OnShowEntitySuccess));
    Events().Unsubscribe(fw::ShowEntityFailureEventArgs::EventId,
                         fw::EventHandler(this, &EntityLoader::OnShowEntityFail));
    subscribed_ = false;
  }
}

}  // namespace Ombrel
