/*
 * Hands a show callback to a pooled map coin record and drops it again on Clear.
 */
#include "battle/records/entity_data_map_item.h"

#include <utility>

namespace Ombrel {

EntityDataMapItem* EntityDataMapItem::Create(Vector3 position, Ombrel::LevelControl* levelControl,
                                             ShowCallback onShowSuccess) {
  auto* record = Acquire<EntityDataMapItem>(levelControl, position);
  record->OnShowSuccess = std::move(onShowSuccess);
  return record;
}

void EntityDataMapItem::Clear() {
  EntityDataWithLevelControl::Clear();
  // A std::function owns what it captured, so emptying it releases those captures.
  OnShowSuccess = nullptr;
}

}  // namespace Ombrel
