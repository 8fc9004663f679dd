#pragma once
// The laser gun's main beam: from the carriage's muzzle to its locked monster, followed every
// frame. When the monster dies the beam locks another one at random and its end creeps over at
// the family's focusing speed. The locked monster takes the main-target rate, every other monster
// the beam touches the plain rate. With the family's buffs, a hit on the locked monster lays a
// blast, a damage-taken status or the electric grenade's blast, every hit may set monsters on
// fire, and while the end rests on its target the beam refracts to a second monster.
#include <functional>

#include "battle/families/laser_gun_beam.h"
#include "battle/level/shown_handle.h"

namespace Ombrel {

class EntityBullet108_1;
class EquipAttribute108;

class EntityBullet108 : public LaserGunBeam {
 public:
  std::string_view TypeName() const override { return "EntityBullet108"; }

  ShownHandle<EntityBullet108_1> childBullet;  // the refracted beam, while it stands

  void OnShow(void* userData) override;
  void OnHide(bool isShutdown, void* userData) override;
  void UpdateBulletPosAndRot(float elapseSeconds) override;
  void BulletHit(EntityMonsterLogicBase* hitMonster) override;
  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // What a refracted beam of this show runs when it shows: only the first to show while this
  // beam still stands stays; any other is hidden at once.
  std::function<void(EntityLogicEx*)> RefractShowCallback();

 private:
  void HideChild();
  // The blasts a hit on the locked monster lays at its hit point p.
  void TargetBlasts(eng::Vec2 p, const EquipAttribute108& laser);
  void Refract(const EntityMonsterLogicBase* target, eng::Vec2 from);
};

}  // namespace Ombrel
