// The controller's services for blasts, shocks and traps: showing them from their filled spawn
// records, and the radius hit that blasts and traps deal.
#include <vector>

#include "battle/level/effect_logic_classes.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/entity_data_boom.h"
#include "battle/records/entity_data_shock.h"
#include "battle/records/entity_data_trap.h"
#include "framework/entity/entity_logic.h"
#include "framework/pool/reference_pool.h"
#include "shell/framework/entity/entity_loader.h"

namespace Ombrel {

namespace {

// Shows an effect entity of a live battle; a record that can not be shown goes back to the pool.
template <class Record>
void ShowEffect(LevelControl& control, EntityLoader* loader, int entityId, const char* logicClass,
                Record* record) {
  if (!record) return;
  if (!loader || !control.IsBattleLive(control.BattleSerial())) {
    fw::ReferencePool::Release(record);
    return;
  }
  loader->ShowEntity(entityId, fw::EntityLogicType::ByName(logicClass), nullptr, record);
}

}  // namespace

void LevelControl::CreateBoom(EntityDataBoom* record) {
  if (record)
    ShowEffect(*this, entityLoader, static_cast<int>(record->BoomEntityId), kBoomLogicClass,
               record);
}

void LevelControl::CreateShock(EntityDataShock* record) {
  if (record)
    ShowEffect(*this, entityLoader, static_cast<int>(record->ShockEntityId), kShockLogicClass,
               record);
}

void LevelControl::CreateTrap(EntityDataTrap* record) {
  if (record)
    ShowEffect(*this, entityLoader, static_cast<int>(record->TrapEntityId), kTrapLogicClass,
               record);
}

void LevelControl::ExplodeOnHit(eng::Vec2 centerPos, float explodeSize,
                                const DamageContextPtr& damageContext,
                                const AreaHitTrigger& hitTrigger) {
  // A snapshot in table order: a kill on the way takes its monster off the table, and the
  // monster killed still gets the trigger (a family's push or status). One context for all.
  std::vector<EntityMonsterLogicBase*> monsters;
  monsters.reserve(levelBattlingData.dicMonsters.size());
  for (const auto& [id, monster] : levelBattlingData.dicMonsters)
    if (monster) monsters.push_back(monster);
  // A kill that settles the battle ends the blast: the settlement has hidden the others.
  const int serial = battleSerial_;
  for (EntityMonsterLogicBase* monster : monsters) {
    if (!IsBattleLive(serial)) return;
    if (!(eng::Vec2::Distance(monster->HitPointPosition(), centerPos) <= explodeSize)) continue;
    monster->ReceiveDamage(damageContext);
    if (!IsBattleLive(serial)) return;
    if (hitTrigger) hitTrigger(centerPos, this, monster, damageContext);
  }
}

}  // namespace Ombrel
