#pragma once
// A map coin's spawn record: its place and what runs once it is shown.
#include <functional>

#include "battle/records/entity_data_with_level_control.h"

namespace Ombrel {

class EntityDataMapItem : public EntityDataWithLevelControl {
 public:
  using ShowCallback = std::function<void(EntityMapCoin*)>;

  ShowCallback OnShowSuccess;

  static EntityDataMapItem* Create(Vector3 position, Ombrel::LevelControl* levelControl,
                                   ShowCallback onShowSuccess);
  void Clear() override;
};

}  // namespace Ombrel
