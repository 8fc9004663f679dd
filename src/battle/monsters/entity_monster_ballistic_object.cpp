/*
 * Flies a ranged monster's shot on battle time and settles its landing. OnShow works out the
 * launch velocity once from the record's position, target and speed; OnUpdate then moves the
 * object until the flight time is used up and calls BallisticObjectHit, which may damage a
 * carriage and asks the level to hide the entity. The record pointer doubles as the live flag: a
 * failed show and OnHide set it to null, and updates and landings stop on null.
 */
#include "battle/monsters/entity_monster_ballistic_object.h"

#include <cmath>

#include "base/util/my_handle_utility.h"
#include "battle/level/entity_monster_logic_base.h"
#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/level_control.h"
#include "battle/records/entity_data_monster_ballistic_object.h"
#include "battle/records/monster_ballistic_data.h"
#include "data/stores/combat/monster_data.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace Ombrel {

void EntityMonsterBallisticObject::OnInit(void* userData) {
  EntityLogicWithLevelControl::OnInit(userData);
  bulletSkeleton = ChildTransform("bullet_skeleton");
  startPoint = ChildTransform("bullet_skeleton/start_point");
  endPoint = ChildTransform("bullet_skeleton/end_point");
}

// Copies just the pause; the speed needs no copy because OnUpdate reads gameSpeed afresh for each
// step.
void EntityMonsterBallisticObject::ApplyGameSpeed() {
  if (levelControl) isPause_ = levelControl->levelBattlingData.isPause;
}

void EntityMonsterBallisticObject::OnShow(void* userData) {
  EntityLogicWithLevelControl::OnShow(userData);
  entityDataMonsterBallisticObject = dynamic_cast<EntityDataMonsterBallisticObject*>(m_EntityData);
  hasHit = false;
  hasFlownTime = 0;
  velocityX = velocityY = velocityY0 = allFlyTime = 0;
  g = kGravity;
  const MonsterBallisticData* data = entityDataMonsterBallisticObject
                                         ? entityDataMonsterBallisticObject->BallisticData.get()
                                         : nullptr;
  if (!data || !data->monsterDBData || !levelControl) {
    // With the record cleared the entity stays inert, which is why OnUpdate can read monsterDBData
    // without testing it again.
    entityDataMonsterBallisticObject = nullptr;
    fw::Log::Error("Entity Ballistic object '{0}' entity data invaild.", Id());
    return;
  }
  isPause_ = false;
  const eng::Vec2 from = entityDataMonsterBallisticObject->Position();
  transform().SetPosition(from);
  const eng::Vec2 d = entityDataMonsterBallisticObject->TargetPos - from;
  const float s = static_cast<float>(data->monsterDBData->ProjectileSpeed());
  if (std::fabs(d.x) < kMinDx || s <= 0) return;  // no flight: lands at the first update
  velocityX = d.x >= 0 ? s : -s;
  // The signs cancel, so the time is positive in both directions. The vertical start speed solves
  // d.y = v*t + g*t*t/2: for d = (4, 1) and speed 2, t is 2, the gravity term is -19.6 and v is (1
  // + 19.6) / 2 = 10.3.
  allFlyTime = d.x / velocityX;
  velocityY0 = velocityY = (d.y - 0.5f * g * allFlyTime * allFlyTime) / allFlyTime;
}

void EntityMonsterBallisticObject::OnHide(bool isShutdown, void* userData) {
  entityDataMonsterBallisticObject = nullptr;
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

void EntityMonsterBallisticObject::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicWithLevelControl::OnUpdate(elapseSeconds, realElapseSeconds);
  if (isPause_ || !entityDataMonsterBallisticObject || !levelControl) return;
  const float dt = elapseSeconds * levelControl->levelBattlingData.gameSpeed;
  const auto* data = entityDataMonsterBallisticObject->BallisticData.get();
  if (const int spin = data->monsterDBData->ProjectileRotation(); spin != 0 && bulletSkeleton)
    bulletSkeleton->SetLocalRotation(bulletSkeleton->localRotation() +
                                     static_cast<float>(spin) * dt);
  // The spin above goes on after the landing until the entity is hidden; movement and landing do
  // not.
  if (hasHit) return;
  // The speed is that at the start of the step, so the drawn path only approximates the parabola.
  // The landing is measured from TargetPos, so this error does not shift the hit.
  velocityY = velocityY0 + g * hasFlownTime;
  transform().SetPosition(transform().position() + eng::Vec2{velocityX, velocityY} * dt);
  hasFlownTime += dt;
  if (allFlyTime <= hasFlownTime) BallisticObjectHit();
}

void EntityMonsterBallisticObject::BallisticObjectHit() {
  if (hasHit || !entityDataMonsterBallisticObject || !levelControl) return;
  // Set before any damage, so that a call coming back in through ReceiveDamage ends at the test
  // above.
  hasHit = true;
  // Control, landing point and damage are held locally because OnHide clears the record, and the
  // damage below may bring that about.
  LevelControl* control = levelControl;
  const eng::Vec2 landing = entityDataMonsterBallisticObject->TargetPos;
  const DamageContextPtr damage = entityDataMonsterBallisticObject->BallisticData->DamageContext;
  if (EntityUnitLogicBase* carriage = control->FindNearestCarriage(landing); carriage && damage) {
    const eng::Vec2 off = landing - carriage->transform().position();
    // A carriage without a collider counts as a box of zero size at its position.
    const eng::Vec2 size =
        carriage->carriageCollider ? carriage->carriageCollider->size() : eng::Vec2{};
    if (MyHandleUtility::Collision(off.x, off.y, size.x, size.y, 0) <= kLandingReach)
      carriage->ReceiveDamage(damage);
  }
  control->HideEntity(Id());
}

// The Has tests let this run more than once and leave a class already registered under either name
// in place.
void RegisterMonsters() {
  if (!fw::ClassRegistry::Has(LevelControl::kMonsterBallisticLogicClass))
    fw::ClassRegistry::Register<EntityMonsterBallisticObject>(
        LevelControl::kMonsterBallisticLogicClass);
  if (!fw::ClassRegistry::Has(EntityMonsterLogicBase::kLogicClass))
    fw::ClassRegistry::Register<EntityMonsterLogicBase>(EntityMonsterLogicBase::kLogicClass);
}

}  // namespace Ombrel
