#include "battle/records/ballistic_context.h"

#include <utility>

#include "battle/records/battling_unit.h"
#include "battle/records/damage_context.h"

namespace Ombrel {

BallisticContext::BallisticContext(EntityUnitLogicBase* sourceUnit,
                                   const BattlingUnit& battlingUnit, DamageContextPtr damageContext,
                                   Ombrel::BulletFlyType bulletFlyType, int targetId,
                                   int lastHitNum)
    : SourceUnit(sourceUnit),
      BallisticEntityId(battlingUnit.BallisticEntityId),
      TargetMonsterEntityId(targetId),
      BulletSpeed(battlingUnit.ProjectileSpeed),
      equipDBData(battlingUnit.EquipData),
      DamageContext(std::move(damageContext)),
      BulletFlyType(bulletFlyType),
      LastHitNum(lastHitNum),
      IgnoreEntityList(std::make_shared<std::vector<int>>()),
      Duration(battlingUnit.ProjectileDuration),
      DamageInterval(battlingUnit.DamageInterval) {}

BallisticContext::BallisticContext(const BallisticContext& other)
    : SourceUnit(other.SourceUnit),
      BallisticEntityId(other.BallisticEntityId),
      TargetMonsterEntityId(other.TargetMonsterEntityId),
      BulletSpeed(other.BulletSpeed),
      equipDBData(other.equipDBData),
      DamageContext(other.DamageContext
                        ? std::make_shared<Ombrel::DamageContext>(*other.DamageContext)
                        : nullptr),
      BulletFlyType(other.BulletFlyType),
      CycleFlyInfo(other.CycleFlyInfo),
      RicochetInfo(other.RicochetInfo),
      LastHitNum(other.LastHitNum),
      IgnoreEntityList(other.IgnoreEntityList),
      Duration(other.Duration),
      DamageInterval(other.DamageInterval) {}

BallisticContext& BallisticContext::operator=(const BallisticContext& other) {
  if (this != &other) {
    BallisticContext copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void BallisticContext::SetRicochetInfo(bool isRicochetCreate, int ricochetMonsterId,
                                       int ricochetNum) {
  RicochetInfo = {ricochetNum, ricochetMonsterId, isRicochetCreate};
}

void BallisticContext::SetIgnoreList(std::vector<int> ignoreList) {
  IgnoreEntityList = std::make_shared<std::vector<int>>(std::move(ignoreList));
}

}  // namespace Ombrel
