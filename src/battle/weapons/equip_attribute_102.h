/*
 * Holds the oil barrel's state as public fields that start at defaults and change as buffs are
 * applied, with accessors that return the current value of each compound rate.
 */
#pragma once
// The oil barrel's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute102 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 102;
  EquipAttribute102(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float BulletRepulseForce() const { return vBulletRepulseForce.Value(); }
  float FireDamageRate() const { return vFireDamageRate.Value(); }

  // Has no default here, because the constructor takes it from the equip data.
  EAValue vBulletDamageRate;
  EAValue vBulletRepulseForce{1, 1};
  EAValue vFireDamageRate{0.2f, 1};
  float BulletDamageInterval = 0.2f;  // seconds
  float ReduceSpeedRate = 0.5f;
  float ReduceSpeedDuration = 2;  // seconds
  bool DamageIncreaseBuff = false;
  // Used as they stand: the buff that sets the flag above changes neither this rate nor the
  // duration.
  float DamageBuffRate = 0.2f;
  float DamageBuffDuration = 6;  // seconds
  // Starts at 0, so there is no chance of a stun until a buff sets one.
  float StunProbability = 0;     // 0..1
  float StunDuration = 1;        // seconds
  bool UpgradeBullet = false;
  bool UpgradeBulletPlus = false;
  bool Fire = false;
  float FireDuration = 5;  // seconds
  float BulletMoveSpeedRate = 1;
  float BulletCDRate = 1;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
