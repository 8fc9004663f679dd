/*
 * Seeds the hit and sputtering bases from two values of the equipment record and applies picked
 * buffs to the set. Cases that add stack on repeated picks; cases that assign keep the last value.
 */
#include "battle/weapons/equip_attribute_106.h"

namespace Ombrel {

EquipAttribute106::EquipAttribute106(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData),
      vHitDamageRate(EV(0), 1),
      vSputteringDamageRate(EV(1), 1) {}

void EquipAttribute106::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10600:
      AddCarriage(kEquipId);
      break;
    case 10601:
      AddCarriages(kEquipId, BV(d, 0));
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10602:
      vBulletDamageRate.RateValue += BV(d, 0);
      PalsyDuration += BV(d, 1);
      break;
    case 10603:
    case 10611:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10604:
      Boom = true;
      break;
    case 10605:
      Split = true;
      // Both counts are replaced, not added to, and lose any fraction: a value of 2.9 gives 2.
      SplitNum = ToCount(BV(d, 0));
      SplitParticleHitCount = ToCount(BV(d, 1));
      break;
    case 10606:
      HitKilledRicochet = true;
      vHitDamageRate.RateValue += BV(d, 0);
      break;
    case 10607:
      CreateMatrix = true;
      break;
    case 10608:
      vBoomArea.RateValue += BV(d, 0);
      break;
    case 10609:
      vBoomDamageRate.RateValue += BV(d, 0);
      break;
    case 10610:
      ParticlePalsy = true;
      vSplitParticleDamageRate.RateValue += BV(d, 0);
      // The damage share above stacks with each pick, but the duration is overwritten by the
      // latest one.
      ParticlePalsyDuration = BV(d, 1);
      break;
    case 10612:
      vMatrixDamageRate.RateValue += BV(d, 0);
      MatrixDuration += BV(d, 1);
      break;
    case 10613:
      vMatrixDamageRate.RateValue += BV(d, 0);
      break;
    case 10614:
      CDRate += BV(d, 0);
      break;
    case 10615:
      BreakIce = true;
      BreakIceNum = ToCount(BV(d, 0));
      break;
    case 10616:
      // This id brings carriages alone, where 10601 also raises the damage rate from value 1.
      AddCarriages(kEquipId, BV(d, 0));
      break;
    case 10617:
      ExtraSputtering = true;
      break;
    // The 108 set handles this id too but reads value 0: one record carries a share for each
    // weapon, so the order of its values matters.
    case 10808:
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    default:
      break;
  }
}

}  // namespace Ombrel
