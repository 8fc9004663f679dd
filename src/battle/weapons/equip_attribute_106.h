/*
 * Holds the base-and-rate pairs and the switches, counts and durations that go with them. The
 * accessors multiply at the time of the call, so a reader sees the buffs delivered so far. Where a
 * buff supplies a switch's numbers they start at 0, as SplitNum does for Split; other numbers,
 * such as those of the matrix, carry working defaults here.
 */
#pragma once
// The electric grenade's numbers for one battle (the laser gun's electric blast reads them too).
#include "battle/weapons/equip_attribute_base.h"

namespace Ombrel {

class EquipAttribute106 : public EquipAttributeBase {
 public:
  static constexpr int kEquipId = 106;
  EquipAttribute106(IEquipAttributeHost* levelControl, const Data::EquipData* equipData);

  float BulletDamageRate() const { return vBulletDamageRate.Value(); }
  float BoomDamageRate() const { return vBoomDamageRate.Value(); }
  float BoomArea() const { return vBoomArea.Value(); }
  float SplitParticleDamageRate() const { return vSplitParticleDamageRate.Value(); }
  float HitDamageRate() const { return vHitDamageRate.Value(); }
  float SputteringDamageRate() const { return vSputteringDamageRate.Value(); }
  float SputteringArea() const { return vSputteringArea.Value(); }
  float MatrixArea() const { return vMatrixArea.Value(); }
  float MatrixDamageRate() const { return vMatrixDamageRate.Value(); }
  float BreakIceDamageRate() const { return vBreakIceDamageRate.Value(); }

  // Starts at 1 x 1 = 1 and isn't read from the equipment record.
  EAValue vBulletDamageRate{1, 1};
  EAValue vBoomDamageRate{0.5f, 1};
  EAValue vBoomArea{1, 1};
  EAValue vSplitParticleDamageRate{0.7f, 1};
  // This pair and the next have no default, so the constructor must fill them; it takes their
  // bases from record values 0 and 1 and starts both rates at 1.
  EAValue vHitDamageRate;
  EAValue vSputteringDamageRate;
  EAValue vSputteringArea{0.2f, 1};
  // No buff case changes the area; 10612 and 10613 raise the damage rate below instead, so a buff
  // of 0.5 makes that 0.2 x 1.5 = 0.3.
  EAValue vMatrixArea{2, 1};
  EAValue vMatrixDamageRate{0.2f, 1};
  EAValue vBreakIceDamageRate{0.7f, 1};
  float PalsyDuration = 1;  // seconds
  bool Boom = false;
  bool Split = false;
  int SplitNum = 0;
  int SplitParticleHitCount = 0;
  bool ParticlePalsy = false;
  float ParticlePalsyDuration = 0;  // seconds
  bool HitKilledRicochet = false;
  bool CreateMatrix = false;
  float MatrixDuration = 1;           // seconds
  float MatrixDamageInterval = 0.2f;  // seconds
  float MatrixReduceSpeedRate = 0.5f;
  float CDRate = 1;
  bool BreakIce = false;
  int BreakIceNum = 0;
  bool ExtraSputtering = false;

 protected:
  void ApplyBuff(int buffId, const Data::BuffData& d) override;
};

}  // namespace Ombrel
