#pragma once
// What a ranged monster's shot carries: which projectile entity, the monster's record and the
// damage of its strike, and the strike's damage context made at launch (so the shot still lands
// after its monster died). The trigger lists are carried for shots that run extra steps; none does.
#include <functional>
#include <vector>

#include "base/util/bi_or_f.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

namespace Data {
class MonsterData;
}
class EntityPublicBallisticLogicBase;
class EntityMonsterLogicBase;

struct MonsterBallisticData {
  using BallisticTrigger = std::function<void(EntityPublicBallisticLogicBase*)>;
  using HitTrigger = std::function<void(EntityPublicBallisticLogicBase*, EntityMonsterLogicBase*)>;

  // The monster's ProjectileEntityId and Atk.
  explicit MonsterBallisticData(const Data::MonsterData& monsterData);

  int ballisticEntityId = 0;
  const Data::MonsterData* monsterDBData = nullptr;
  std::vector<BallisticTrigger> BeforeATKTriggers;
  std::vector<BallisticTrigger> FlyingTriggers;
  std::vector<HitTrigger> AfterHitTriggers;
  BIorF Damage;
  DamageContextPtr DamageContext;  // from the monster's stats at launch, rate 1
};

}  // namespace Ombrel
