/*
 * Turns an entity id into a show request: the table row gives the asset path and the group, and a
 * missing group is added to the component before the show that needs it. It also hands out the
 * serial ids by which loaders track their entities.
 */
#include "shell/framework/entity/entity_extension.h"

#include "base/data_module/data_component.h"
#include "data/stores/data_entity.h"
#include "framework/entity/entity_manager.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/framework/entity/entity_data.h"

namespace Ombrel {

// The counter starts at 0 and is raised before it is returned, so the first id is 1;
// EntityLogicWithData::Id uses 0 for no entity.
int EntityExtension::GenerateSerialId(fw::EntityComponent*) { return ++s_SerialId; }

void EntityExtension::ShowEntity(fw::EntityComponent* component, int serialId, int entityId,
                                 const fw::EntityLogicType& logicType, void* userData) {
  Data::EntityData* row = GameEntry::Data->GetData<Data::DataEntity>()->GetEntityData(entityId);
  if (!row) {
    fw::Log::Error("Can not load entity id '{0}' from data table.", entityId);
    // Nothing will show the record, so nothing would ever give it back.
    if (EntityData::IsEntityData(userData))
      fw::ReferencePool::Release(static_cast<EntityData*>(userData));
    return;
  }
  Data::EntityGroupData* group = row->EntityGroupData();
  const std::string& groupName = group->Name();
  // Pool parameters are needed only while the group is missing; later shows in the same group skip
  // this block.
  if (!component->HasEntityGroup(groupName)) {
    Data::PoolParamData* pool = group->PoolParamData();
    if (!pool) throw std::runtime_error("Entity group '" + groupName + "' has no pool parameters.");
    component->AddEntityGroup(groupName, pool->InstanceAutoReleaseInterval(),
                              pool->InstanceCapacity(), pool->InstanceExpireTime(),
                              pool->InstancePriority());
  }
  component->ShowEntity(serialId, logicType, row->AssetPath(), groupName, kShowPriority, userData);
}

}  // namespace Ombrel
