/*
 * Takes the damage base from the equipment record and applies picked buffs to the set. Rates grow
 * by addition, so repeated picks stack: two buffs of 0.25 bring a rate of 1 to 1.5. The switches
 * are turned on here and no case turns them off.
 */
#include "battle/weapons/equip_attribute_105.h"

namespace Ombrel {

EquipAttribute105::EquipAttribute105(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData), vBulletDamageRate(EV(0), 1) {}

void EquipAttribute105::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10500:
      AddCarriage(kEquipId);
      break;
    case 10501:
    // Both ids share one effect, so both records must hold the carriage count at index 0 and the
    // damage share at index 1.
    case 10507:
      AddCarriages(kEquipId, BV(d, 0));
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10502:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10503:
      vCenterExtraDamageRate.RateValue += BV(d, 0);
      break;
    case 10504:
      vExplosionArea.RateValue += BV(d, 0);
      break;
    case 10505:
      vExplosionRepulseForce.RateValue += BV(d, 0);
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10506:
      ManySmallBoom = true;
      break;
    case 10508:
      Nuclear = true;
      break;
    case 10509:
      // Added to the default of 5 whether or not 10508 has set Nuclear yet, so the order of the
      // picks doesn't matter.
      NuclearDuration += BV(d, 0);
      break;
    case 10510:
      vNuclearArea.RateValue += BV(d, 0);
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
