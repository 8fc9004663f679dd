#pragma once
// The spawn record base of every battle object: the shell's record plus the battle's controller,
// which the entity logic reads when it is shown. Each record kind's Create takes an instance from
// the reference pool and fills every field of its kind, so nothing of an earlier use survives;
// Clear resets the base fields and lets go of what the record referred to.
#include "base/util/vector3.h"
#include "battle/records/battle_record_types.h"
#include "framework/pool/reference_pool.h"
#include "shell/framework/entity/entity_data.h"

namespace Ombrel {

class EntityDataWithLevelControl : public EntityData {
 public:
  Ombrel::LevelControl* LevelControl = nullptr;

  void Clear() override;

 protected:
  // A pooled record of kind T with the base fields filled: the controller, the place (z kept),
  // the rotation in degrees and no user data.
  template <class T>
  static T* Acquire(Ombrel::LevelControl* levelControl, Vector3 position, float rotation = 0) {
    T* record = fw::ReferencePool::Acquire<T>();
    record->Fill({position.x, position.y}, rotation, nullptr);
    record->SetPosition({position.x, position.y}, position.z);
    record->LevelControl = levelControl;
    return record;
  }
};

// Records with nothing of their own: a place and the controller.
class EntityDataBase : public EntityDataWithLevelControl {
 public:
  static EntityDataBase* Create(Vector3 position, Ombrel::LevelControl* levelControl);
};

class EntityDataHero : public EntityDataWithLevelControl {
 public:
  static EntityDataHero* Create(Vector3 position, Ombrel::LevelControl* levelControl);
};

}  // namespace Ombrel
