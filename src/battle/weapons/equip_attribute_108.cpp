/*
 * Takes the damage base from the equipment record and applies picked buffs to the set. Damage
 * rates and extra hits add up, while the values of 10806, 10810 and 10811 replace what was there.
 */
#include "battle/weapons/equip_attribute_108.h"

namespace Ombrel {

EquipAttribute108::EquipAttribute108(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData), vBulletDamageRate(EV(0), 1) {}

void EquipAttribute108::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10800:
      AddCarriage(kEquipId);
      break;
    case 10801:
    // This id also has a case in the 106 set, and the next one in the 107 set, so editing either
    // record changes two weapons.
    case 10808:
    case 10809:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10802:
      ExtraHitCount += ToCount(BV(d, 0));
      break;
    case 10803:
      vMainTargetDamageRate.RateValue += BV(d, 0);
      break;
    case 10804:
      Refract = true;
      break;
    case 10805:
      Boom = true;
      break;
    case 10806:
      MainTargetDamageIncrease = true;
      MainTargetDamageIncreaseRate = BV(d, 0);
      break;
    case 10807:
      ElectricBoom = true;
      break;
    case 10810:
      ExtraRange = BV(d, 0);
      FocusTimeRate = BV(d, 1);
      break;
    case 10811:
      Burn = true;
      BurnDuration = BV(d, 0);
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
