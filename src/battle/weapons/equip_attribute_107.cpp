/*
 * Takes the damage base from the equipment record and applies picked buffs to the set. Some cases
 * mix adding and assigning, so taking the same buff twice can raise one number again and leave
 * another as it was.
 */
#include "battle/weapons/equip_attribute_107.h"

namespace Ombrel {

EquipAttribute107::EquipAttribute107(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData), vBulletDamageRate(EV(0), 1) {}

void EquipAttribute107::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10700:
      AddCarriage(kEquipId);
      break;
    case 10701:
      ExtraHitCount += ToCount(BV(d, 0));
      break;
    case 10702:
      // Replaced here and in 10710, so the later pick decides it, while the CDRate shares of both
      // add up.
      ExtraHitRate = BV(d, 0);
      CDRate += BV(d, 1);
      break;
    case 10703:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10704:
      ReduceSpeed = true;
      ReduceSpeedDuration = BV(d, 0);
      ReduceSpeedRate = BV(d, 1);
      break;
    case 10705:
      IncreaseDamage = true;
      IncreaseDamageDuration = BV(d, 0);
      IncreaseDamageRate = BV(d, 1);
      break;
    case 10706:
      SplitRay = true;
      break;
    case 10707:
      RaySizeRate += BV(d, 0);
      break;
    case 10708:
      HighEnergyRay = true;
      break;
    case 10709:
      SweepRay = true;
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10710:
      ExtraHitRate = BV(d, 0);
      CDRate += BV(d, 1);
      vBulletDamageRate.RateValue += BV(d, 2);
      break;
    case 10711:
      BanMonsterSplit = true;
      break;
    case 10712:
      // The pair starts at 1 x 0 = 0, so a rate of 1 gives a force of 1; assigning keeps it at 1
      // if the buff comes again.
      vHighEnergyRayRepulseForce.RateValue = 1;
      HighEnergyRayRepulse = true;
      break;
    // The 108 set also adds value 0 of this record to its own damage rate.
    case 10809:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
