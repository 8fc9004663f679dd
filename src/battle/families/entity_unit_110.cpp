#include "battle/families/entity_unit_110.h"

#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_110.h"
#include "framework/entity/entity.h"
#include "framework/entity/entity_manager.h"
#include "shell/entry/game_entry.h"

namespace Ombrel {

void EntityUnit110::OnShow(void* userData) {
  EntityUnitLogicBase::OnShow(userData);
  currentBulletSerial_ = -1;
}

EntityLogicEx* EntityUnit110::currentBullet() const {
  if (currentBulletSerial_ < 0 || !GameEntry::Entity) return nullptr;
  fw::Entity* entity = GameEntry::Entity->GetEntity(currentBulletSerial_);
  return entity ? dynamic_cast<EntityLogicEx*>(entity->Logic()) : nullptr;
}

void EntityUnit110::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  const auto* drone = Kit::FamilyAttributes<EquipAttribute110>(levelControl);
  if (!context || !levelControl || !drone) return;
  context->Duration = drone->HangingDuration + context->Duration * drone->BulletDurationRate;
  context->BulletSpeed *= drone->BulletSpeedRate;
  context->DamageContext->SetDamageRate(BIorF(drone->BulletDamageRate()));
  Kit::PlaySound(EnumSound::Sound_Fire_BladeDrone);
  // The carriage is found again by its show serial: it may have gone before its drone shows.
  const int unitSerial = Id();
  levelControl->CreateUnitBallistic(
      context, startPos, targetPos, [unitSerial](EntityLogicEx* shown) {
        fw::Entity* entity = GameEntry::Entity ? GameEntry::Entity->GetEntity(unitSerial) : nullptr;
        auto* unit = entity ? dynamic_cast<EntityUnit110*>(entity->Logic()) : nullptr;
        if (shown && unit && unit->Available()) unit->currentBulletSerial_ = shown->Id();
      });
}

void EntityUnit110::CurrentBulletOver() { currentBulletSerial_ = -1; }

}  // namespace Ombrel
