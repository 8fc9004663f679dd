/*
 * Stores the numbers of the trap, its slowing effect, the boom and the boom's ice. The fields
 * without a value here must be filled by the constructor, which reads them through EV, so without
 * an equipment record they start at 0.
 */
#pragma once
// The ice grenade's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute109 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 109;
  EquipAttribute109(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float TrapArea() const { return vTrapArea.Value(); }
  float BoomArea() const { return vBoomArea.Value(); }
  float BoomDamageRate() const { return vBoomDamageRate.Value(); }
  float BoomIceDamageRate() const { return vBoomIceDamageRate.Value(); }

  EAValue vBulletDamageRate;
  EAValue vTrapArea{1, 1};
  EAValue vBoomArea{0.5f, 1};
  EAValue vBoomDamageRate{0.5f, 1};
  EAValue vBoomIceDamageRate{0.7f, 1};
  float TrapDuration;        // seconds
  float TrapDamageInterval;  // seconds
  bool Adsorption = false;
  // No buff case changes the force; 10904 sets just the switch.
  float AdsorptionForce = 1;
  float ReduceSpeedRate;
  // Needs a start other than 0, because 10907 multiplies it.
  float ReduceSpeedDuration = 1;  // seconds
  bool Boom = false;
  bool BoomCreateIce = false;
  int BoomIceNum = 0;
  // 10910 adds to this, so a buff of 2 gives 3, while BoomIceNum is replaced by 10909.
  int BoomIceHitCount = 1;
  bool Freeze = false;
  bool BoomIceFreeze = false;
  float BoomIceFreezeDuration = 0;  // whole seconds
  float BulletCDRate = 1;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
