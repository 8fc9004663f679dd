#include "battle/level/entity_unit_logic_base.h"

#include "battle/level/level_control.h"
#include "battle/records/entity_data_unit.h"
#include "engine/core/transform.h"
#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace Ombrel {

void EntityUnitLogicBase::ApplyGameSpeed() {
  if (levelControl) isPause_ = levelControl->levelBattlingData.isPause;
}

void EntityUnitLogicBase::OnShow(void* userData) {
  EntityLogicWithLevelControl::OnShow(userData);
  entityDataUnit = dynamic_cast<EntityDataUnit*>(m_EntityData);
  if (!entityDataUnit) {
    fw::Log::Error("Entity unit '{0}' entity data invaild.", Id());
    return;
  }
  ApplyGameSpeed();
  InDestroyed = false;
  if (entityDataUnit->OnShowSuccess) entityDataUnit->OnShowSuccess(this);
}

void EntityUnitLogicBase::OnHide(bool isShutdown, void* userData) {
  entityDataUnit = nullptr;
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

void EntityUnitLogicBase::UpdatePos() {
  if (!levelControl) return;
  RoutePlace place = levelControl->CalculateCarriagePosAndRot(carriageIndex);
  transform().SetLocalPosition(place.position);
  transform().SetLocalRotation(place.rotation);
}

void RegisterTrainUnits() {
  fw::ClassRegistry::Register<EntityUnitLogicBase>(EntityDataUnit::kDefaultUnitLogicClass);
  const std::string& head = EntityDataUnit::UnitLogicClassName(100);
  if (!fw::ClassRegistry::Has(head)) fw::ClassRegistry::Register<EntityUnitLogicBase>(head);
}

}  // namespace Ombrel
