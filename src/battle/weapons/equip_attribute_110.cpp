/*
 * Takes the damage base from the equipment record and applies picked buffs to the set. The damage,
 * duration, speed and bullet size rates grow by addition, the effects with a switch take their
 * latest values, and the blade size is multiplied.
 */
#include "battle/weapons/equip_attribute_110.h"

namespace Ombrel {

EquipAttribute110::EquipAttribute110(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData), vBulletDamageRate(EV(0), 1) {}

void EquipAttribute110::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 11000:
      AddCarriage(kEquipId);
      break;
    case 11001:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 11002:
      BulletDurationRate += BV(d, 0);
      break;
    case 11003:
      BulletSpeedRate += BV(d, 0);
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 11004:
      // A share on top of the starting 1: 0.2 gives 1.2, and a second pick gives 1.4.
      BulletSizeRate += BV(d, 0);
      break;
    case 11005:
      Stun = true;
      StunDuration = BV(d, 0);
      break;
    case 11006:
      CreateKnife = true;
      break;
    case 11007:
      ExtraBlade = true;
      break;
    case 11008:
      EndHanging = true;
      HangingDuration = BV(d, 0);
      break;
    case 11009:
      Burn = true;
      BurnDuration = BV(d, 0);
      break;
    case 11010:
      ReduceSpeed = true;
      ReduceSpeedDuration = BV(d, 0);
      ReduceSpeedRate = BV(d, 1);
      break;
    case 11011:
      // A factor, not a share: 1.5 taken twice gives 2.25. After a value of 0 the size stays 0,
      // where a += case would leave its number unchanged.
      BladeSizeRate = BladeSizeRate * BV(d, 0);
      break;
    case 11012:
      IncreaseDamage = true;
      IncreaseDamageDuration = BV(d, 0);
      IncreaseDamageRate = BV(d, 1);
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
