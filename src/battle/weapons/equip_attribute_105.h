/*
 * Gathers the numbers for the bullet, the explosion and its centre, the small booms and the
 * nuclear stage in one set. Damages, areas and the repulse force are kept as base and rate, so
 * buffs stack on a fixed base, while counts, times and switches are plain fields.
 */
#pragma once
// The rocket launcher's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute105 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 105;
  EquipAttribute105(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float CenterExtraDamageRate() const { return vCenterExtraDamageRate.Value(); }
  float ExplosionArea() const { return vExplosionArea.Value(); }
  float ExplosionRepulseForce() const { return vExplosionRepulseForce.Value(); }
  float SmallBoomDamageRate() const { return vSmallBoomDamageRate.Value(); }
  float SmallBoomArea() const { return vSmallBoomArea.Value(); }
  float NuclearArea() const { return vNuclearArea.Value(); }
  float NuclearDamageRate() const { return vNuclearDamageRate.Value(); }

  EAValue vBulletDamageRate;
  // The product starts at 1 x 0 = 0; a buff of 0.3 from case 10503 makes it 0.3.
  EAValue vCenterExtraDamageRate{1, 0};  // nothing until a buff raises its rate
  EAValue vExplosionArea{1, 1};
  EAValue vExplosionRepulseForce{1, 1};
  // Neither small-boom pair has a buff case: both stay at 0.5 x 1 = 0.5, and 10506 sets just the
  // switch.
  EAValue vSmallBoomDamageRate{0.5f, 1};
  EAValue vSmallBoomArea{0.5f, 1};
  EAValue vNuclearArea{2, 1};
  // No buff case raises this rate, so it stays at 0.2 while 10510 widens the area.
  EAValue vNuclearDamageRate{0.2f, 1};
  float CenterArea = 0.2f;  // world units
  bool ManySmallBoom = false;
  int SmallBoomNum = 5;
  bool Nuclear = false;
  float NuclearDuration = 5;        // seconds
  float NuclearDamageInterval = 1;  // seconds

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
