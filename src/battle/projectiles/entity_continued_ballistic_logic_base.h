#pragma once
// The lasting shot (beams, blades): lives for its duration, damages every monster it touches and
// hits the same monster again at the first contact step after that monster's wait has run out.
// At its end it tells the unit that fired it, but only while it is that unit's current shot: a
// side ray copied from a beam, or a beam the unit has already replaced, ends for itself alone.
#include <map>

#include "battle/level/shown_handle.h"
#include "battle/projectiles/ballistic_logic_shared.h"

namespace Ombrel {

class EntityContinuedBallisticLogicBase : public BallisticLogicShared {
 public:
  std::string_view TypeName() const override { return "EntityContinuedBallisticLogicBase"; }

  float duration = 0;                   // seconds of life left
  std::map<int, float> dicHitMonsters;  // monster id -> seconds before it may be hit again

  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override { OnContactBegin(other); }
  void OnTriggerStay2D(eng::Collider2D& other) override { OnContactStay(other); }

  virtual void OnContactBegin(eng::Collider2D& other) { TryHit(other); }
  virtual void OnContactStay(eng::Collider2D& other) { TryHit(other); }
  // How the shot moves and turns (a beam follows its unit, blades home); the base stands still.
  // It may hide the shot (a beam with nothing left to follow): the step then ends at once.
  virtual void UpdateBulletPosAndRot(float elapseSeconds) { (void)elapseSeconds; }
  virtual void BulletHit(EntityMonsterLogicBase* hitMonster);
  virtual bool HitTrigger(EntityMonsterLogicBase* hitMonster) {
    (void)hitMonster;
    return false;
  }

  void UpdateHitMonsters(float elapseSeconds);

  // The unit that fired this shot while it is still the same show and the shot still names it;
  // none once released or for a shot fired by no unit.
  EntityUnitLogicBase* SourceUnit() const;
  // Ends this shot for its unit, once: the unit's CurrentBulletOver runs when this is the unit's
  // current shot, and the shot lets the unit go (it may live on, as a hovering drone does, and
  // its end then tells no one).
  void ReleaseSourceUnit();
  // Hides this shot once per show; a later request (its own end after its unit hid it) is dropped.
  void Hide() { HideSelf(); }

 private:
  void TryHit(eng::Collider2D& other);

  // Taken at show: a unit hidden and shown again as another carriage is not this shot's unit.
  ShownHandle<EntityUnitLogicBase> sourceUnit_;
};

}  // namespace Ombrel
