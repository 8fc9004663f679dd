#include "battle/families/entity_unit_108.h"

#include "battle/families/entity_bullet_108.h"
#include "battle/kit/weapon_kit.h"
#include "battle/records/ballistic_context.h"
#include "battle/records/damage_context.h"
#include "battle/weapons/equip_attribute_108.h"
#include "framework/sound/sound_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {
std::optional<int> PlayFireSound(EnumSound sound) {
  return GameEntry::Sound ? SoundExtension::PlaySound(GameEntry::Sound, sound) : std::nullopt;
}
void StopFireSound(int serial) {
  if (GameEntry::Sound) GameEntry::Sound->StopSound(serial);
}
}  // namespace

void EntityUnit108::OnShow(void* userData) {
  EntityUnitLogicBase::OnShow(userData);
  currentBullet = {};
}

bool EntityUnit108::IsInAttack() const { return currentBullet.Get() != nullptr; }

bool EntityUnit108::CanStartCDCountdown() const { return currentBullet.Get() == nullptr; }

void EntityUnit108::CreateBallistic(const BallisticContextPtr& context, eng::Vec2 startPos,
                                    eng::Vec2 targetPos) {
  const auto* laser = Kit::FamilyAttributes<EquipAttribute108>(levelControl);
  if (!context || !levelControl || !laser) return;
  context->Duration += context->DamageInterval * float(laser->ExtraHitCount);
  context->DamageContext->SetDamageRate(BIorF(laser->BulletDamageRate()));
  bulletSoundSid = PlayFireSound(EnumSound::Sound_Fire_LaserGun);
  // This carriage may have been hidden (and shown again as another) before its beam shows.
  ShownHandle<EntityUnit108> self(this);
  levelControl->CreateUnitBallistic(context, startPos, targetPos, [self](EntityLogicEx* shown) {
    if (EntityUnit108* unit = self.Get())
      unit->currentBullet = ShownHandle(dynamic_cast<EntityBullet108*>(shown));
  });
}

void EntityUnit108::CurrentBulletOver() {
  EntityBullet108* beam = currentBullet.Get();
  currentBullet = {};
  if (beam && levelControl) beam->HideBeam();
  if (bulletSoundSid) StopFireSound(*bulletSoundSid);
  bulletSoundSid.reset();
}

void EntityUnit108::BulletOver(const EntityLogicEx* beam) {
  if (beam && currentBullet.Get() == beam) CurrentBulletOver();
}

}  // namespace Ombrel
