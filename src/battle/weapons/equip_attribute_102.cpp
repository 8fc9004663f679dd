/*
 * Applies the oil barrel's buffs: some add to rates and durations, some overwrite a value, and
 * some only raise a flag whose numbers stay at the header's defaults.
 */
#include "battle/weapons/equip_attribute_102.h"

namespace Ombrel {

EquipAttribute102::EquipAttribute102(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData), vBulletDamageRate(EV(0), 1) {}

void EquipAttribute102::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10200:
      AddCarriage(kEquipId);
      break;
    case 10201:
    case 10209:
      AddCarriages(kEquipId, BV(d, 0));
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10202:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10203:
      ReduceSpeedDuration += BV(d, 0);
      break;
    case 10204:
      DamageIncreaseBuff = true;
      break;
    case 10205:
      vBulletRepulseForce.RateValue += BV(d, 0);
      // Both stun values are overwritten, so the default duration of 1 second does not add to the
      // buff's own.
      StunProbability = BV(d, 1);
      StunDuration = BV(d, 2);
      break;
    case 10206:
      BulletMoveSpeedRate += BV(d, 0);
      // Added to a rate that starts at 1: a value of -0.2 gives 0.8.
      BulletCDRate += BV(d, 1);
      break;
    case 10207:
      UpgradeBullet = true;
      break;
    case 10208:
      UpgradeBulletPlus = true;
      vBulletRepulseForce.RateValue += BV(d, 0);
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10210:
      // Only the flag changes; the fire keeps its default rate and 5 seconds.
      Fire = true;
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
