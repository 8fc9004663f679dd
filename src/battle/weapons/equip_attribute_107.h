/*
 * Keeps the set's numbers between buff picks, with the rate pairs multiplied when read. The speed
 * and damage effects each join a switch to a duration and a rate, which stay 0 until the case that
 * turns the switch on fills them.
 */
#pragma once
// The laser cannon's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute107 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 107;
  EquipAttribute107(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float SplitRayDamageRate() const { return vSplitRayDamageRate.Value(); }
  float HighEnergyRayRepulseForce() const { return vHighEnergyRayRepulseForce.Value(); }

  EAValue vBulletDamageRate;
  // No buff case changes this pair, so it stays at 0.5 x 1 = 0.5 after 10706 sets SplitRay.
  EAValue vSplitRayDamageRate{0.5f, 1};
  EAValue vHighEnergyRayRepulseForce{1, 0};  // nothing until its buff
  int ExtraHitCount = 0;
  // Replaced by a buff's value, unlike CDRate below, which is added to.
  float ExtraHitRate = 1;
  float CDRate = 1;
  bool ReduceSpeed = false;
  float ReduceSpeedDuration = 0;  // seconds
  float ReduceSpeedRate = 0;
  bool IncreaseDamage = false;
  float IncreaseDamageDuration = 0;  // seconds
  float IncreaseDamageRate = 0;
  bool SplitRay = false;
  float RaySizeRate = 1;
  bool HighEnergyRay = false;
  bool SweepRay = false;
  bool BanMonsterSplit = false;
  bool HighEnergyRayRepulse = false;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
