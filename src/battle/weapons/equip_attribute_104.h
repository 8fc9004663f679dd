/*
 * Keeps the set's base-and-rate pairs, switches and durations, with defaults that hold until
 * ApplyBuff changes them. The bullet damage base and the ricochet count have no default and come
 * from the equipment record.
 */
#pragma once
// The electric gun's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute104 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 104;
  EquipAttribute104(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float BoomDamageRate() const { return vBoomDamageRate.Value(); }
  float BoomArea() const { return vBoomArea.Value(); }
  float ElectricShockDamageRate() const { return vElectricShockDamageRate.Value(); }

  EAValue vBulletDamageRate;
  EAValue vBoomDamageRate{1, 1};
  EAValue vBoomArea{0.5f, 1};
  // ApplyBuff has no case for this pair, so it stays at 0.5 x 1 = 0.5; case 10408 sets the shock's
  // switch and area.
  EAValue vElectricShockDamageRate{0.5f, 1};
  int RicochetCount;
  float PalsyDuration = 1;  // seconds
  float SplitProbability = 0;
  bool Boom = false;
  float BoomPalsyDuration = 0;  // seconds
  bool PalsyMonsterHitElectricShock = false;
  float ElectricShockArea = 1;  // world units
  float CDRate = 1;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
