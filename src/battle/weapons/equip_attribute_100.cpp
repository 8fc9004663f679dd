/*
 * Turns each chosen buff into changes of the weapon's public numbers. The bullet rate starts from
 * the equip data, the others from the header's defaults, and buffs then add to rates and counts or
 * switch flags on.
 */
#include "battle/weapons/equip_attribute_100.h"

namespace Ombrel {

EquipAttribute100::EquipAttribute100(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData), vBulletDamageRate(EV(0), 1) {}

void EquipAttribute100::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10001:
      // The extra volley is fixed at one; only the rate change comes from the buff's data, at
      // index 1.
      BulletCount += 1;
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10002:
      BulletAreaCount += 1;
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10003:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10004:
      HitBoom = true;
      break;
    case 10005:
    case 10006:
      // Assigned, not added: counts of 2 and then 3 leave 3, not 5.
      SubBulletCount = ToCount(BV(d, 0));
      break;
    case 10007:
      vBoomDamageRate.RateValue += BV(d, 0);
      break;
    case 10008:
      vBoomArea.RateValue += BV(d, 0);
      break;
    case 10009:
      // Additions do not compound: two buffs of 0.2 take the rate from 1 to 1.4.
      ShootSpeedRate += BV(d, 0);
      break;
    case 10010:
      vSubBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10011:
      vBulletDamageRate.RateValue += BV(d, 0);
      vSubBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10012:
      SubBulletHitBoom = true;
      break;
    case 10013:
      vBulletDamageRate.RateValue += BV(d, 0);
      BulletHitCount += 1;
      break;
    case 10014:
      BulletAreaCount += 1;
      break;
    case 10015:
      BulletCount += 1;
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
