// The controller's services for the train's units and their shots: making units and carriages,
// showing shots and floating numbers, finding the nearest monster, the weapons' fresh contexts
// and the loss when the whole train is down.
#include <limits>

#include "base/assets/skeleton_load_manage.h"
#include "base/util/my_handle_utility.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/battling_unit.h"
#include "battle/records/damage_context.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "battle/records/entity_data_number_words.h"
#include "battle/records/entity_data_unit.h"
#include "battle/records/enum_entity.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_equip.h"
#include "engine/physics/collider_2d.h"
#include "framework/entity/entity_logic.h"
#include "framework/log/log.h"
#include "shell/framework/entity/entity_loader.h"

namespace Ombrel {

namespace {

// Gives null when the equipment store, its row or the player data is missing. A non-null result
// therefore proves that dataPlayer is set, which ShowTrainUnit relies on. Each call builds a new
// unit, so changing one leaves the others alone.
std::shared_ptr<BattlingUnit> MakeBattlingUnit(const Data::DataEquip* dataEquip,
                                               const Data::DataPlayer* dataPlayer, int equipId) {
  const Data::EquipData* equip = dataEquip ? dataEquip->GetEquipData(equipId) : nullptr;
  if (!equip || !dataPlayer) return nullptr;
  return std::make_shared<BattlingUnit>(*equip, dataPlayer->GetBattlingEquipInfo(equipId));
}

}  // namespace

// The unit and its record are built at once, but showing waits for the skeleton. The unit joins
// the train later still, when the record's callback runs OnTrainShowed.
void LevelControl::ShowTrainUnit(int equipId, eng::Vec2 pos, float rotation, bool isHead) {
  if (!entityLoader || !IsBattleLive(battleSerial_)) return;
  std::shared_ptr<BattlingUnit> unit = MakeBattlingUnit(dataEquip, dataPlayer, equipId);
  if (!unit) {
    fw::Log::Error("The equipment {0} is missing: no unit of it joins the train.", equipId);
    return;
  }
  // Assignment is used here where monster health uses Multi: the captain's power is set as the
  // attack base, not multiplied into it. Carriages skip this and keep the values they were built
  // with.
  if (isHead)
    unit->SetEffectValue(EffectValueInfo(
        EnumEffectType::AttackBase, BIorF(static_cast<float>(dataPlayer->CalculateCaptainPower())),
        EnumEffectCalculateType::Assignment));
  EntityDataUnit* record =
      EntityDataUnit::Create(unit, {pos.x, pos.y, 0}, rotation, this,
                             [this](EntityUnitLogicBase* shown) { OnTrainShowed(shown); });
  int entityId = static_cast<int>(isHead ? EnumEntity::TrainHead : EnumEntity::TrainCarriage);
  std::string logicClass = EntityDataUnit::UnitLogicClassName(equipId);
  // The serial is copied into the callback so that the battle that asked can be told from the one
  // running on arrival. A load asked for in battle 4 that arrives in battle 5 compares 4 with 5
  // and is dropped.
  int serial = battleSerial_;
  // The skeleton may arrive frames later: a battle settled or replaced meanwhile shows nothing.
  SkeletonLoadManage::Skeleton(
      unit->EquipData->BattleSkeletonName(), [this, record, entityId, logicClass, serial, equipId](
                                                 const std::shared_ptr<eng::SkeletonData>& data) {
        if (!IsBattleLive(serial) || !entityLoader) {
          fw::Log::Info("The unit of weapon {0} arrived after its battle ended; it is not shown.",
                        equipId);
          // The record has not been handed to the loader on this path, so it must be returned to
          // the pool here.
          fw::ReferencePool::Release(record);
          return;
        }
        // The skeleton has to be in the record before ShowEntity, since the record is what carries
        // it to the entity.
        record->SetUnitSkeletonData(data);
        entityLoader->ShowEntity(entityId, fw::EntityLogicType::ByName(logicClass), nullptr,
                                 record);
      });
}

void LevelControl::CreateTrainCarriage(int equipId) {
  // The list's size is the next free index, as the head holds 0: a head and two carriages give
  // index 3. The size counts every handle in the list, including those of units hidden since.
  RoutePlace place = CalculateCarriagePosAndRot(static_cast<int>(currentUnitList.size()));
  ShowTrainUnit(equipId, place.position, place.rotation, false);
}

void LevelControl::CreateUnitBallistic(BallisticContextPtr ballisticContext, eng::Vec2 startPos,
                                       eng::Vec2 targetPos,
                                       std::function<void(EntityLogicEx*)> onShowSuccess,
                                       float rotation) {
  if (!entityLoader || !ballisticContext || !IsBattleLive(battleSerial_)) return;
  // The entity id is taken out first because the context is moved into the record below. Both the
  // logic class and the ShowEntity call depend on it.
  auto entity = static_cast<EnumEntity>(ballisticContext->BallisticEntityId);
  const std::string& logicClass = EntityDataBallisticObject::BallisticLogicClassName(entity);
  auto* record = EntityDataBallisticObject::Create(this, std::move(ballisticContext), startPos,
                                                   targetPos, std::move(onShowSuccess));
  // Create takes no rotation, so it is set separately, before the record goes to the loader.
  record->SetRotation(rotation);
  entityLoader->ShowEntity(static_cast<int>(entity), fw::EntityLogicType::ByName(logicClass),
                           nullptr, record);
}

void LevelControl::CreateNumberWordsEntity(eng::Vec2 startPos, std::string text,
                                           eng::Color textColor) {
  if (!entityLoader || !IsBattleLive(battleSerial_)) return;
  auto* record = EntityDataNumberWords::Create(this, std::move(text), textColor, startPos);
  entityLoader->ShowEntity(static_cast<int>(EnumEntity::NumberWords),
                           fw::EntityLogicType::ByName(kNumberWordsLogicClass), nullptr, record);
}

std::pair<EntityMonsterLogicBase*, float> LevelControl::FindNearestMonster(
    const EntityUnitLogicBase* carriage) const {
  EntityMonsterLogicBase* nearest = nullptr;
  // Starting from the largest float lets the first real gap win. With gaps 2, 0.5 and 0.5 the
  // second monster is kept, because the third is not strictly smaller.
  float best = std::numeric_limits<float>::max();
  // A copy: a hit on the way may take a monster off the table.
  const auto monsters = levelBattlingData.dicMonsters;
  for (const auto& [id, monster] : monsters) {
    if (!monster || !monster->Available()) continue;
    float gap = CalculateVector2FromMonsterToCarriage(monster, carriage).second;
    if (gap < best) {
      best = gap;
      nearest = monster;
    }
  }
  return nearest ? std::pair{nearest, best}
                 : std::pair{static_cast<EntityMonsterLogicBase*>(nullptr), -1.f};
}

// The two differences point opposite ways. For a monster at (3, 1) and a carriage at (1, 1), off
// is (2, 0), the circle's centre relative to the box, while the returned vector is (-2, 0), from
// the monster to the carriage.
std::pair<eng::Vec2, float> LevelControl::CalculateVector2FromMonsterToCarriage(
    const EntityMonsterLogicBase* monster, const EntityUnitLogicBase* carriage) const {
  eng::Vec2 monsterPos = monster->transform().position();
  eng::Vec2 carriagePos = carriage->transform().position();
  // Without a collider the box has zero size, so the gap is then measured to the carriage's
  // position as a point.
  eng::Vec2 size = carriage->carriageCollider ? carriage->carriageCollider->size() : eng::Vec2{};
  eng::Vec2 off = monsterPos - carriagePos;
  return {carriagePos - monsterPos,
          MyHandleUtility::Collision(off.x, off.y, size.x, size.y, monster->ColliderRadius())};
}

// The result is never null. For missing equipment it is a context without source info, unlike
// GetEquipBallisticContext, which returns null, so callers of that one must check.
DamageContextPtr LevelControl::GetEquipDamageContext(int equipId) const {
  auto damage = std::make_shared<DamageContext>();
  if (std::shared_ptr<BattlingUnit> unit = MakeBattlingUnit(dataEquip, dataPlayer, equipId))
    damage->SetSourceInfo(*unit, BIorF(1));
  return damage;
}

BallisticContextPtr LevelControl::GetEquipBallisticContext(int equipId) const {
  std::shared_ptr<BattlingUnit> unit = MakeBattlingUnit(dataEquip, dataPlayer, equipId);
  if (!unit) return nullptr;
  // A new damage context is made for each call, so shots built from separate calls do not share
  // one.
  auto damage = std::make_shared<DamageContext>();
  damage->SetSourceInfo(*unit, BIorF(1));
  return std::make_shared<BallisticContext>(nullptr, *unit, damage, BulletFlyType::None, -1, 0);
}

// One unit still standing ends the check without a loss. Outside Battling nothing is checked, so a
// unit destroyed while the battle is paused or settled does not settle it from here.
void LevelControl::CheckBattlingFail() {
  if (battleState != BattleState::Battling) return;
  std::vector<EntityUnitLogicBase*> units = Units();
  for (EntityUnitLogicBase* unit : units)
    if (!unit->InDestroyed) return;
  // The loop also runs through when no unit is shown, so the empty train is ruled out here and
  // does not count as a loss.
  if (!units.empty()) SettleLevel(false);
}

}  // namespace Ombrel
