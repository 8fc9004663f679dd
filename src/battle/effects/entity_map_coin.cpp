/*
 * Hands a coin to whoever waits for it through the record's callback, then hides it on request.
 */
#include "battle/effects/entity_map_coin.h"

#include "battle/level/level_control.h"
#include "battle/records/entity_data_map_item.h"
#include "framework/log/log.h"

namespace Ombrel {

void EntityMapCoin::OnShow(void* userData) {
  EntityLogicWithLevelControl::OnShow(userData);
  // Reset before the callback below, which may already call Collected.
  collected_ = false;
  entityDataMapItem = dynamic_cast<EntityDataMapItem*>(m_EntityData);
  if (!entityDataMapItem) {
    fw::Log::Error("Entity MapItem '{0}' entity data invaild.", Id());
    return;
  }
  if (entityDataMapItem->OnShowSuccess) entityDataMapItem->OnShowSuccess(this);
}

void EntityMapCoin::Collected() {
  // Repeated calls, and calls after the hide or without a valid record, have no effect.
  if (collected_ || !entityDataMapItem) return;
  collected_ = true;
  if (levelControl) levelControl->HideEntity(Id());
}

void EntityMapCoin::OnHide(bool isShutdown, void* userData) {
  entityDataMapItem = nullptr;
  EntityLogicWithLevelControl::OnHide(isShutdown, userData);
}

}  // namespace Ombrel
