#include "battle/projectiles/register_projectiles.h"

#include "battle/projectiles/entity_continued_ballistic_logic_base.h"
#include "battle/projectiles/entity_hit_point_ballistic_logic_base.h"
#include "battle/projectiles/entity_public_ballistic_logic_base.h"
#include "battle/records/entity_data_ballistic_object.h"
#include "framework/core/class_registry.h"

namespace Ombrel {

void RegisterProjectiles() {
  const std::string continued = "Ombrel.EntityContinuedBallisticLogicBase";
  if (!fw::ClassRegistry::Has(EntityDataBallisticObject::kDefaultBallisticLogicClass))
    fw::ClassRegistry::Register<EntityPublicBallisticLogicBase>(
        EntityDataBallisticObject::kDefaultBallisticLogicClass);
  if (!fw::ClassRegistry::Has("Ombrel.EntityHitPointBallisticLogicBase"))
    fw::ClassRegistry::Register<EntityHitPointBallisticLogicBase>(
        "Ombrel.EntityHitPointBallisticLogicBase");
  if (!fw::ClassRegistry::Has(continued))
    fw::ClassRegistry::Register<EntityContinuedBallisticLogicBase>(continued);
  for (const auto& [entity, name] : EntityDataBallisticObject::Equip2EntityBallistic())
    if (!fw::ClassRegistry::Has(name))
      fw::ClassRegistry::Register<EntityPublicBallisticLogicBase>(name);
}

}  // namespace Ombrel
