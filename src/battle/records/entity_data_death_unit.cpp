/*
 * Fills a pooled corpse record and resets it.
 */
#include "battle/records/entity_data_death_unit.h"

#include "framework/pool/reference_pool.h"

namespace Ombrel {

EntityDataDeathUnit* EntityDataDeathUnit::Create(Ombrel::LevelControl* levelControl,
                                                 eng::Vec2 deathPos, void* /*userData*/) {
  // The pool is called directly because the Acquire helper belongs to EntityDataWithLevelControl,
  // which this record does not derive from.
  auto* record = fw::ReferencePool::Acquire<EntityDataDeathUnit>();
  record->Fill(deathPos, 0, nullptr);
  record->LevelControl = levelControl;
  return record;
}

void EntityDataDeathUnit::Clear() {
  EntityData::Clear();
  LevelControl = nullptr;
}

}  // namespace Ombrel
