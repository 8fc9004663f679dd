#pragma once
// The howitzer's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute101 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 101;
  EquipAttribute101(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float HitDamageRate() const { return vHitDamageRate.Value(); }
  float BoomDamageRate() const { return vBoomDamageRate.Value(); }
  float BoomRepulseForce() const { return vBoomRepulseForce.Value(); }
  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float BoomArea() const { return vBoomArea.Value(); }
  float SmallFireDamageRate() const { return vSmallFireDamageRate.Value(); }
  float BoomFireDamageRate() const { return vBoomFireDamageRate.Value(); }
  float KilledBoomArea() const { return vKilledBoomArea.Value(); }
  float KilledBoomDamageRate() const { return vKilledBoomDamageRate.Value(); }

  EAValue vHitDamageRate;
  EAValue vBoomDamageRate;
  EAValue vBoomRepulseForce{1, 1};
  EAValue vBulletDamageRate{1, 1};
  EAValue vBoomArea{0.75f, 1};  // world units
  EAValue vSmallFireDamageRate{0.5f, 1};
  // The burn ticks' own rate: left at nothing, so a tick deals only its share of maximum health.
  EAValue vBoomFireDamageRate{0, 0};
  EAValue vKilledBoomArea{0.5f, 1};  // world units
  EAValue vKilledBoomDamageRate{0.7f, 1};
  bool UpgradeBullet = false;
  int BulletHitCount = 1;
  int SmallFireCount = 0;
  bool BoomFire = false;
  float BoomFireDuration = 0;  // seconds
  float BulletCDRate = 1;
  float BoomFireExtraDamageRate = 0;  // share of maximum health
  bool BoomFireKilledBoom = false;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
