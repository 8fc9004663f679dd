/*
 * Seeds a shot from its monster's record.
 */
#include "battle/records/monster_ballistic_data.h"

#include "data/stores/combat/monster_data.h"

namespace Ombrel {

// Keeps a pointer to monsterData, which must outlive its use here; DamageContext and the trigger
// lists start empty.
MonsterBallisticData::MonsterBallisticData(const Data::MonsterData& monsterData)
    : ballisticEntityId(monsterData.ProjectileEntityId()),
      monsterDBData(&monsterData),
      Damage(static_cast<int32_t>(monsterData.Atk())) {}

}  // namespace Ombrel
