/*
 * Applies the howitzer's buffs to its battle numbers, and asks the base class for carriages where
 * a buff grants them. Only the hit and blast rates start from the equip data.
 */
#include "battle/weapons/equip_attribute_101.h"

namespace Ombrel {

EquipAttribute101::EquipAttribute101(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData),
      vHitDamageRate(EV(0), 1),
      vBoomDamageRate(EV(1), 1) {}

void EquipAttribute101::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10100:
      AddCarriage(kEquipId);
      break;
    case 10101:
    case 10109:
      // Value 0 is for the carriages and value 1 for the rate; both ids share this layout, so
      // their data must keep that order.
      AddCarriages(kEquipId, BV(d, 0));
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10102:
      vBoomArea.RateValue += BV(d, 0);
      break;
    case 10103:
      vBoomDamageRate.RateValue += BV(d, 0);
      break;
    case 10104:
      vBoomRepulseForce.RateValue += BV(d, 0);
      break;
    case 10105:
      UpgradeBullet = true;
      BulletHitCount += ToCount(BV(d, 0));
      break;
    case 10106:
      SmallFireCount += ToCount(BV(d, 0));
      break;
    case 10107:
      BoomFire = true;
      // The duration replaces the old one, while the extra damage share of 10110 adds up from 0,
      // whether or not the fire is on yet.
      BoomFireDuration = BV(d, 0);
      break;
    case 10108:
      vBulletDamageRate.RateValue += BV(d, 0);
      BulletCDRate += BV(d, 1);
      break;
    case 10110:
      BoomFireExtraDamageRate += BV(d, 0);
      break;
    case 10111:
      BoomFireKilledBoom = true;
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
