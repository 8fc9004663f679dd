#pragma once
// The blade drone: a lasting shot that homes in on its monster (a random other one once that
// monster is gone, standing still while none is left) and cuts every monster it touches once per
// damage interval. With the family's buffs it throws knives in a turning ring, stuns, burns, slows
// and weakens what it cuts, carries a second blade, and hovers for its last seconds, letting its
// carriage cool down and launch the next drone meanwhile. Its size, skin and second blade are
// fixed when it is shown.
#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "battle/records/battle_record_types.h"

namespace eng {
class Transform;
}

namespace Ombrel {

class EquipAttribute110;

class EntityBullet110 : public EntityContinuedBallisticLogicBase {
 public:
  std::string_view TypeName() const override { return "EntityBullet110"; }

  static constexpr const char* kSubBullet = "sub_bullet";
  static constexpr const char* kSkin = "01";
  static constexpr const char* kBurnSkin = "02";
  static constexpr float kKnifeTurn = 30;  // degrees between two knives, counter-clockwise

  float createKnifeCountdown = 0;  // seconds until the next knife
  float createKnifeAngle = 0;      // degrees from up of the next knife
  eng::Transform* subBullet = nullptr;

  void OnInit(void* userData) override;
  void OnShow(void* userData) override;
  void UpdateBulletPosAndRot(float elapseSeconds) override;
  bool HitTrigger(EntityMonsterLogicBase* hitMonster) override;

  // The burn's tick: the monster takes the burn's own damage.
  static void BurnIntervalTrigger(LevelControl* levelControl,
                                  EntityMonsterLogicBase* triggerMonster,
                                  const DamageContextPtr& damageContext);
  // Whether the drone spends this frame hovering: the family hovers and no more than
  // HangingDuration of its life is left.
  bool IsHovering(const EquipAttribute110& drone) const;

 private:
  void ThrowKnife(const EquipAttribute110& drone);
  // The monster homed on, re-locked on a random monster when it is gone; none when none is left.
  EntityMonsterLogicBase* LockTarget();
  void StartHovering();
};

}  // namespace Ombrel
