#pragma once
// One projectile's shared data: who fired it, which entity it is, how it flies, how many more
// monsters it may hit and which it must not. A copy (for each shot a projectile spawns) gets its
// own damage numbers but keeps the ignore list in common, unless the copy is given a new list.
#include <memory>
#include <vector>

#include "battle/records/battle_enums.h"
#include "battle/records/battle_record_types.h"

namespace Ombrel {

namespace Data {
class EquipData;
}

struct CycleFlyInfo {
  bool HasCycled = false;
};

struct RicochetInfo {
  int RicochetNum = 0;
  int RicochetMonsterId = -1;
  bool IsRicochetCreate = false;
};

class BallisticContext {
 public:
  // Speed, entity, weapon record, duration and damage interval from the unit; the damage context
  // is kept as given (not copied); no ricochet, not cycled, a new empty ignore list.
  BallisticContext(EntityUnitLogicBase* sourceUnit, const BattlingUnit& battlingUnit,
                   DamageContextPtr damageContext, Ombrel::BulletFlyType bulletFlyType,
                   int targetId, int lastHitNum);
  // Every field, with a new copy of the damage context (its lists stay shared) and the same
  // ignore list object.
  BallisticContext(const BallisticContext& ballisticContext);
  BallisticContext& operator=(const BallisticContext& ballisticContext);
  BallisticContext(BallisticContext&&) = default;
  BallisticContext& operator=(BallisticContext&&) = default;

  void SetCycleFlyInfo(bool hasCycled) { CycleFlyInfo.HasCycled = hasCycled; }
  void SetRicochetInfo(bool isRicochetCreate, int ricochetMonsterId, int ricochetNum);
  void AddRicochetNum(int deltaNum) { RicochetInfo.RicochetNum += deltaNum; }
  // Gives this context a list of its own.
  void SetIgnoreList(std::vector<int> ignoreList);

  EntityUnitLogicBase* SourceUnit = nullptr;  // may be none
  int BallisticEntityId = 0;
  int TargetMonsterEntityId = -1;
  float BulletSpeed = 0;
  const Data::EquipData* equipDBData = nullptr;
  DamageContextPtr DamageContext;
  Ombrel::BulletFlyType BulletFlyType = Ombrel::BulletFlyType::None;
  Ombrel::CycleFlyInfo CycleFlyInfo;
  Ombrel::RicochetInfo RicochetInfo;
  int LastHitNum = 0;
  std::shared_ptr<std::vector<int>> IgnoreEntityList;
  float Duration = 0;        // seconds
  float DamageInterval = 0;  // seconds
};

}  // namespace Ombrel
