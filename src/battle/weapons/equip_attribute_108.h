/*
 * Holds the set's rate pairs, its switches and its range and focus figures. The bullet damage base
 * comes from the equipment record; the other fields start from the defaults here, and ApplyBuff
 * adjusts them.
 */
#pragma once
// The laser gun's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute108 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 108;
  EquipAttribute108(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float MainTargetDamageRate() const { return vMainTargetDamageRate.Value(); }
  float BoomArea() const { return vBoomArea.Value(); }
  float BoomDamageRate() const { return vBoomDamageRate.Value(); }
  float BurnDamageRate() const { return vBurnDamageRate.Value(); }

  EAValue vBulletDamageRate;
  EAValue vMainTargetDamageRate{1, 1};
  // The boom and burn pairs have no buff case and stay at 0.5 x 1 = 0.5; 10805 and 10811 set their
  // switches.
  EAValue vBoomArea{0.5f, 1};
  EAValue vBoomDamageRate{0.5f, 1};
  EAValue vBurnDamageRate{0.5f, 1};
  int ExtraHitCount = 0;
  bool Refract = false;
  bool Boom = false;
  bool MainTargetDamageIncrease = false;
  float MainTargetDamageIncreaseRate = 0;
  bool ElectricBoom = false;
  float ExtraRange = 0;
  float FocusSpeed = 10;  // world units a second
  // 10810 replaces this outright, so its value is the new rate itself: 0.8 means 0.8, not 1.8.
  float FocusTimeRate = 1;
  bool Burn = false;
  float BurnDuration = 0;  // seconds

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
