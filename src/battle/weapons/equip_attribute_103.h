/*
 * Holds one family's battle numbers as base-and-rate pairs beside plain counts, rates and
 * switches. The accessors multiply base by rate on every call, so a change to a rate shows at the
 * next read and nothing has to be recomputed.
 */
#pragma once
// The ice gun's numbers for one battle.
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute103 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 103;
  EquipAttribute103(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float BulletRepulseForce() const { return vBulletRepulseForce.Value(); }
  float IcePieceDamageRate() const { return vIcePieceDamageRate.Value(); }
  float IceDamageRate() const { return vIceDamageRate.Value(); }

  // EAValue has no default constructor, so the constructor must give this field its base and rate.
  EAValue vBulletDamageRate;
  EAValue vBulletRepulseForce{1, 1};
  EAValue vIcePieceDamageRate{0.7f, 1};
  EAValue vIceDamageRate{0.3f, 1};
  int BulletAreaCount = 0;
  // Has no initial value here, so the constructor must set it before anything reads it.
  int BulletHitCount;
  int IcePieceCount = 0;
  float FreezeProbability = 0.3f;  // 0..1
  float FreezeDuration = 1;        // seconds
  bool UpgradeBullet = false;
  int BiggerBulletSplitCount = 4;
  bool IceDamage = false;
  float IceDamageDuration = 1;  // seconds
  int IceDamageOverlayLimit = 1;
  bool IcePieceCauseIceDamage = false;
  float BulletMoveSpeedRate = 1;
  float BulletCDRate = 1;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
