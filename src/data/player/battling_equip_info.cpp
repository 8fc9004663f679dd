/*
 * Fills a weapon's attack, cooldown and hit points from either its equipment record or a level
 * record, turning attack and hit points into floats.
 */
#include "data/player/battling_equip_info.h"

#include "data/stores/combat/equip_data.h"

namespace Ombrel {

BattlingEquipInfo::BattlingEquipInfo(const Data::EquipData& equip)
    : AttackBase(static_cast<float>(equip.Atk())),
      CDBase(equip.CD()),
      Hp(static_cast<float>(equip.Hp())) {}

BattlingEquipInfo::BattlingEquipInfo(const Data::EquipLevelData& level)
    : AttackBase(static_cast<float>(level.Atk())),
      CDBase(level.CD()),
      Hp(static_cast<float>(level.Hp())) {}

}  // namespace Ombrel
