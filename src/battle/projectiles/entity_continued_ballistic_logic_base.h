#pragma once
// The lasting shot (beams, blades): lives for its duration, damages every monster it touches and
// hits the same monster again at the first contact step after that monster's wait has run out.
#include <map>

#include "battle/projectiles/ballistic_logic_shared.h"

namespace Ombrel {

class EntityContinuedBallisticLogicBase : public BallisticLogicShared {
 public:
  std::string_view TypeName() const override { return "EntityContinuedBallisticLogicBase"; }

  float duration = 0;                   // seconds of life left
  std::map<int, float> dicHitMonsters;  // monster id -> seconds before it may be hit again

  void OnShow(void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override { OnContactBegin(other); }
  void OnTriggerStay2D(eng::Collider2D& other) override { OnContactStay(other); }

  virtual void OnContactBegin(eng::Collider2D& other) { TryHit(other); }
  virtual void OnContactStay(eng::Collider2D& other) { TryHit(other); }
  // How the shot moves and turns (a beam follows its unit, blades home); the base stands still.
  virtual void UpdateBulletPosAndRot(float elapseSeconds) { (void)elapseSeconds; }
  virtual void BulletHit(EntityMonsterLogicBase* hitMonster);
  virtual bool HitTrigger(EntityMonsterLogicBase* hitMonster) {
    (void)hitMonster;
    return false;
  }

  void UpdateHitMonsters(float elapseSeconds);

 private:
  void TryHit(eng::Collider2D& other);
};

}  // namespace Ombrel
