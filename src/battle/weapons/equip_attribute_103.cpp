/*
 * Applies the buffs of equip 103 to its battle numbers. Bullet damage and hit count start from the
 * equip data; buffs then add to them, while ice piece count, freeze chance and ice damage settings
 * are overwritten.
 */
#include "battle/weapons/equip_attribute_103.h"

namespace Ombrel {

// The data holds the hits beyond the first: a count of 2 there gives 3 here, and later buffs add
// to that.
EquipAttribute103::EquipAttribute103(IEquipAttributeHost* levelControl,
                                     const Data::EquipData* equipData)
    : EquipAttributeBase(levelControl, equipData),
      vBulletDamageRate(EV(0), 1),
      BulletHitCount(ToCount(EV(1)) + 1) {}

void EquipAttribute103::ApplyBuff(int buffId, const Data::BuffData& d) {
  switch (buffId) {
    case 10300:
      AddCarriage(kEquipId);
      break;
    case 10301:
      AddCarriages(kEquipId, BV(d, 0));
      vBulletDamageRate.RateValue += BV(d, 1);
      break;
    case 10302:
      BulletAreaCount += ToCount(BV(d, 0));
      break;
    case 10303:
      IcePieceCount = ToCount(BV(d, 0));
      break;
    case 10304:
      vBulletDamageRate.RateValue += BV(d, 0);
      // The chance is replaced while the damage rate on the line before accumulates.
      FreezeProbability = BV(d, 1);
      break;
    case 10305:
      vBulletDamageRate.RateValue += BV(d, 0);
      break;
    case 10306:
      vBulletDamageRate.RateValue += BV(d, 0);
      BulletHitCount += ToCount(BV(d, 1));
      break;
    case 10307:
      vBulletRepulseForce.RateValue += BV(d, 0);
      BulletHitCount += ToCount(BV(d, 1));
      break;
    case 10308:
      vIcePieceDamageRate.RateValue += BV(d, 0);
      break;
    case 10309:
      // Independent of the IceDamage flag: neither case checks the other, so the two buffs may
      // come in either order.
      IcePieceCauseIceDamage = true;
      break;
    case 10310:
      IceDamage = true;
      IceDamageDuration = BV(d, 0);
      IceDamageOverlayLimit = ToCount(BV(d, 1));
      break;
    case 10311:
      UpgradeBullet = true;
      break;
    case 10312:
      BulletMoveSpeedRate += BV(d, 0);
      vBulletDamageRate.RateValue += BV(d, 1);
      BulletHitCount += ToCount(BV(d, 2));
      break;
    case 10313:
      BulletCDRate += BV(d, 0);
      break;
    // An id without a case changes nothing and raises no error.
    default:
      break;
  }
}

}  // namespace Ombrel
