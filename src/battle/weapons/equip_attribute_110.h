/*
 * Holds the drone's damage pairs, its size, speed and duration rates, and a group of effects that
 * start switched off. The times and rates that buffs supply for those effects are 0 until the
 * matching case sets them along with the switch.
 */
#pragma once
// The blade drone's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute110 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 110;
  EquipAttribute110(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float KnifeDamageRate() const { return vKnifeDamageRate.Value(); }
  float BurnDamageRate() const { return vBurnDamageRate.Value(); }

  EAValue vBulletDamageRate;
  EAValue vKnifeDamageRate{1, 1};
  // Neither this pair nor the knife pair above has a buff case: they stay at 0.5 and 1 while 11009
  // and 11006 set the switches.
  EAValue vBurnDamageRate{0.5f, 1};
  float BulletDurationRate = 1;
  float BulletSpeedRate = 1;
  float BulletSizeRate = 1;
  bool Stun = false;
  float StunDuration = 0;  // seconds
  bool CreateKnife = false;
  float CreateKnifeInterval = 0.2f;  // seconds
  bool ExtraBlade = false;
  // Must not start at 0, since 11011 multiplies it and could then never raise it.
  float BladeSizeRate = 1;
  bool EndHanging = false;
  float HangingDuration = 0;  // seconds
  bool Burn = false;
  float BurnDuration = 0;  // seconds
  bool ReduceSpeed = false;
  float ReduceSpeedRate = 0;
  float ReduceSpeedDuration = 0;  // seconds
  bool IncreaseDamage = false;
  float IncreaseDamageRate = 0;
  float IncreaseDamageDuration = 0;  // seconds

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
