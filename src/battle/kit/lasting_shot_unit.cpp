/*
 * Keeps a carriage, its one lasting shot and that shot's fire sound in step through show, pause,
 * resume, hide and the shot's end. OpenLastingShot starts the sound at once, while the shot
 * becomes current only in a later callback, so for a time there can be a sound without a current
 * shot.
 */
#include "battle/kit/lasting_shot_unit.h"

#include "battle/kit/weapon_kit.h"
#include "battle/level/level_control.h"
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"

namespace Ombrel {

void LastingShotUnit::OnShow(void* userData) {
  EntityUnitLogicBase::OnShow(userData);
  Kit::StopSound(bulletSoundSid);
  currentBullet = {};
  humHeld_ = false;
}

void LastingShotUnit::Pause() {
  EntityUnitLogicBase::Pause();
  // With no sound held there is nothing to bring back. StopSound clears the serial, so a second
  // pause in a row also leaves here and humHeld_ stays true for the resume.
  if (!bulletSoundSid) return;
  Kit::StopSound(bulletSoundSid);
  humHeld_ = true;
}

void LastingShotUnit::Resume() {
  EntityUnitLogicBase::Resume();
  if (!humHeld_) return;
  humHeld_ = false;
  if (CurrentBullet()) bulletSoundSid = Kit::PlaySound(fireSound_);
}

void LastingShotUnit::OnHide(bool isShutdown, void* userData) {
  // At shut-down the sound module may be gone before the entities.
  if (isShutdown)
    bulletSoundSid.reset();
  else
    Kit::StopSound(bulletSoundSid);
  currentBullet = {};
  humHeld_ = false;
  EntityUnitLogicBase::OnHide(isShutdown, userData);
}

bool LastingShotUnit::IsCurrentBullet(int shotSerial) const {
  return shotSerial != 0 && CurrentBullet() && currentBullet.serial() == shotSerial;
}

void LastingShotUnit::CurrentBulletOver() {
  EntityContinuedBallisticLogicBase* shot = CurrentBullet();
  // Cleared before Hide below, so a call that comes back here while the shot is hiding finds no
  // current shot and does not hide it again.
  currentBullet = {};
  humHeld_ = false;
  Kit::StopSound(bulletSoundSid);
  if (shot && HidesBulletWhenOver()) shot->Hide();
}

void LastingShotUnit::OpenLastingShot(const BallisticContextPtr& context, eng::Vec2 startPos,
                                      eng::Vec2 targetPos, EnumSound fireSound) {
  if (!levelControl || !context) return;
  Kit::StopSound(bulletSoundSid);
  fireSound_ = fireSound;
  bulletSoundSid = Kit::PlaySound(fireSound);
  humHeld_ = false;
  // The callback may run after this carriage was hidden, so it captures a handle that can come
  // back empty instead of the raw this pointer.
  const ShownHandle<LastingShotUnit> self(this);
  levelControl->CreateUnitBallistic(context, startPos, targetPos, [self](EntityLogicEx* shown) {
    auto* shot = dynamic_cast<EntityContinuedBallisticLogicBase*>(shown);
    if (!shot) return;
    // The carriage may have been hidden, or have fallen, before its shot showed: the shot is
    // then no one's and does not fire on.
    LastingShotUnit* unit = self.Get();
    if (!unit || unit->InDestroyed) {
      shot->Hide();
      return;
    }
    unit->currentBullet = ShownHandle<EntityContinuedBallisticLogicBase>(shot);
  });
}

}  // namespace Ombrel
