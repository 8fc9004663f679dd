#pragma once
// A carriage whose attack is one lasting shot (a beam, a drone): it is attacking while that shot
// is out, and its cooldown runs only once the shot has ended or has been let go (a drone that
// starts hovering). The shot becomes the current one from its show callback and is known by its
// show serial, as a pooled shot object may stand for another shot later. The fire sound started
// with it (a looping hum for the beams) is kept by its serial and stops when the shot is over,
// when the carriage falls and when the carriage is hidden, and holds its peace while the battle
// is paused.
#include <optional>

#include "battle/level/entity_unit_logic_base.h"
#include "battle/level/shown_handle.h"
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "shell/sound/enum_sound.h"

namespace Ombrel {

class LastingShotUnit : public EntityUnitLogicBase {
 public:
  ShownHandle<EntityContinuedBallisticLogicBase> currentBullet;
  std::optional<int> bulletSoundSid;  // the playing fire sound, none when it did not start

  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;

  // A paused battle is silent: the hum stops with the pause and starts again with the resume
  // while the shot is still out.
  void Pause() override;
  void Resume() override;

  bool IsInAttack() const override { return CurrentBullet() != nullptr; }
  bool CanStartCDCountdown() const override { return CurrentBullet() == nullptr; }
  bool IsCurrentBullet(int shotSerial) const override;
  // The current shot is over (its time is up, or the carriage fell): it is hidden, once, when the
  // family hides its shots at their end; it stops being current; the fire sound stops.
  void CurrentBulletOver() override;

  // The shot out now, while it is the same show; none before its show and after its end.
  EntityContinuedBallisticLogicBase* CurrentBullet() const { return currentBullet.Get(); }

 protected:
  // Starts the fire sound (a sound still held from an earlier shot is stopped first), then asks
  // for the shot; its show makes it the current one.
  void OpenLastingShot(const BallisticContextPtr& context, eng::Vec2 startPos, eng::Vec2 targetPos,
                       EnumSound fireSound);
  // Whether CurrentBulletOver hides the shot (beams) or leaves it to live out its time (drones).
  virtual bool HidesBulletWhenOver() const { return true; }

 private:
  EnumSound fireSound_ = EnumSound::None;
  bool humHeld_ = false;  // stopped by a pause
};

}  // namespace Ombrel
