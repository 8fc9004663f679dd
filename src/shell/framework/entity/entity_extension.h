#pragma once
// The one place where an entity is shown through the entity table: the entity group is made on
// demand from the table's pool parameters and the entity is shown with priority 60.
#include <type_traits>

#include "framework/entity/entity_logic.h"

namespace fw {
class EntityComponent;
}

namespace Ombrel {

class EntityExtension {
 public:
  static constexpr int kShowPriority = 60;
  // 1, 2, 3, ... for the whole run, shared by every entity loader.
  static int GenerateSerialId(fw::EntityComponent* component = nullptr);
  static void ShowEntity(fw::EntityComponent* component, int serialId, int entityId,
                         const fw::EntityLogicType& logicType, void* userData);
  // Entity-type enumerations convert to their id.
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  static void ShowEntity(fw::EntityComponent* component, int serialId, E entityId,
                         const fw::EntityLogicType& logicType, void* userData) {
    ShowEntity(component, serialId, static_cast<int>(entityId), logicType, userData);
  }
  template <class T>
  static void ShowEntity(fw::EntityComponent* component, int serialId, int entityId,
                         void* userData) {
    ShowEntity(component, serialId, entityId, fw::EntityLogicType::Of<T>(), userData);
  }
  static int LastSerialId() { return s_SerialId; }

 private:
  static inline int s_SerialId = 0;
};

}  // namespace Ombrel
