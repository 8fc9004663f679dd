#pragma once
// The laser gun's refracted beam: from the main beam's end to a second monster, with its own
// lock and focus. It stands only while the main beam's end rests on its target, and never
// refracts further.
#include "battle/families/laser_gun_beam.h"
#include "battle/level/shown_handle.h"

namespace Ombrel {

class EntityBullet108;

class EntityBullet108_1 : public LaserGunBeam {
 public:
  std::string_view TypeName() const override { return "EntityBullet108_1"; }

  ShownHandle<EntityBullet108> sourceBullet;  // the main beam it refracts from

  void OnShow(void* userData) override;
  void UpdateBulletPosAndRot(float elapseSeconds) override;
  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;
  void SetSourceBullet(EntityBullet108* source) { sourceBullet = ShownHandle(source); }
};

}  // namespace Ombrel
