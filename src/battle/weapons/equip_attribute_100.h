#pragma once
// The assault rifle's (the captain's head weapon) numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute100 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 100;
  EquipAttribute100(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float SubBulletDamageRate() const { return vSubBulletDamageRate.Value(); }
  float BoomDamageRate() const { return vBoomDamageRate.Value(); }
  float BoomArea() const { return vBoomArea.Value(); }
  float SubBoomDamageRate() const { return vSubBoomDamageRate.Value(); }
  float SubBoomArea() const { return vSubBoomArea.Value(); }

  EAValue vBulletDamageRate;
  EAValue vSubBulletDamageRate{0.5f, 1};
  EAValue vBoomDamageRate{0.3f, 1};
  EAValue vBoomArea{0.5f, 1};  // world units
  EAValue vSubBoomDamageRate{0.3f, 1};
  EAValue vSubBoomArea{0.5f, 1};  // world units
  int BulletCount = 1;            // volleys per attack
  int BulletAreaCount = 0;        // extra fan directions
  int SubBulletCount = 0;         // sub-bullets per strike
  bool HitBoom = false;
  float ShootSpeedRate = 1;
  int BulletHitCount = 1;
  bool SubBulletHitBoom = false;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
