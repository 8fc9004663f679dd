/*
 * Seeds the damage base, trap duration, damage interval and slowing rate from record values 0 to
 * 3, then applies picked buffs. Two cases multiply where the others add or assign, so their effect
 * depends on what earlier picks left.
 */
#include "battle/weapons/equip_attribute_109.h"

namespace Ombrel {

EquipAttribute109::EquipAttribute109(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData),
      vBulletDamageRate(EV(0), 1),
      TrapDuration(EV(1)),
      TrapDamageInterval(EV(2)),
      ReduceSpeedRate(EV(3)) {}

void EquipAttribute109::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10900:
      AddCarriage(kEquipId);
      break;
    case 10901:
      AddCarriages(kEquipId, BV(d, 0));
      break;
    case 10902:
    case 10906:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10903:
      TrapDuration += BV(d, 0);
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10904:
      Adsorption = true;
      break;
    case 10905:
      vTrapArea.RateValue += BV(d, 0);
      break;
    case 10907:
      // The value is a whole factor: 1.5 turns 1 second into 1.5 and, taken again, into 2.25.
      // After a value of 0 the duration stays 0.
      ReduceSpeedDuration = ReduceSpeedDuration * BV(d, 0);
      break;
    case 10908:
      Boom = true;
      break;
    case 10909:
      BoomCreateIce = true;
      BoomIceNum = ToCount(BV(d, 0));
      break;
    case 10910:
      BoomIceHitCount += ToCount(BV(d, 0));
      break;
    case 10911:
      Freeze = true;
      break;
    case 10912:
      BoomIceFreeze = true;
      // Cut to whole seconds, so 2.7 gives 2 and 0.8 gives 0.
      BoomIceFreezeDuration = static_cast<float>(ToCount(BV(d, 0)));
      break;
    case 10913:
      // Here the value is a share on top of 1: a rate of 0.4 with a buff of 0.5 becomes 0.6, and a
      // value of 0 changes nothing.
      ReduceSpeedRate = ReduceSpeedRate * (1 + BV(d, 0));
      break;
    case 10313:
      BulletCDRate += BV(d, 0);
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
