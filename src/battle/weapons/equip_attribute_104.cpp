/*
 * Seeds the damage base and the ricochet count from the equipment record, then lets picked buffs
 * change the set. A case that uses += stacks when its id is delivered again, while one that uses =
 * puts the latest value in place of the old one.
 */
#include "battle/weapons/equip_attribute_104.h"

namespace Ombrel {

EquipAttribute104::EquipAttribute104(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData),
      vBulletDamageRate(EV(0), 1),
      RicochetCount(ToCount(EV(1))) {}

void EquipAttribute104::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10400:
      AddCarriage(kEquipId);
      break;
    case 10401:
      AddCarriages(kEquipId, BV(d, 0));
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10402:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10403:
      vBulletDamageRate.RateValue += BV(d, 0);
      RicochetCount += ToCount(BV(d, 1));
      break;
    case 10404:
      vBulletDamageRate.RateValue += BV(d, 0);
      PalsyDuration += BV(d, 1);
      break;
    case 10405:
      SplitProbability = BV(d, 0);
      break;
    case 10406:
      Boom = true;
      break;
    case 10407:
      vBoomDamageRate.RateValue += BV(d, 0);
      BoomPalsyDuration = BV(d, 1);
      break;
    case 10408:
      PalsyMonsterHitElectricShock = true;
      // The table value is divided by 250 before it is stored, so 500 gives an area of 2; the
      // result replaces the default of 1.
      ElectricShockArea = BV(d, 0) / 250;
      break;
    case 10409:
      vBoomArea.RateValue += BV(d, 0);
      break;
    // The 106 set has a case for this id too, so one pick adds the same value to CDRate in both
    // sets.
    case 10614:
      CDRate += BV(d, 0);
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
