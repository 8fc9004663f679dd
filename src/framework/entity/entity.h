#pragma once
// The component on every entity instance: which entity it is now (id, asset, group) and its logic.
// The entity manager calls its hooks; each forwards to the logic inside the guard.
#include <string>

#include "engine/core/component.h"
#include "framework/entity/entity_logic.h"

namespace fw {

class EntityGroup;

class Entity : public eng::Component {
 public:
  std::string_view TypeName() const override { return "Entity"; }

  int Id() const { return id_; }
  const std::string& EntityAssetName() const { return assetName_; }
  eng::GameObject* Handle() const { return &gameObject(); }
  fw::EntityGroup* EntityGroup() const { return group_; }
  EntityLogic* Logic() const { return logic_; }

  // Called by the entity manager.
  void OnInit(int entityId, const std::string& entityAssetName, fw::EntityGroup* entityGroup,
              bool isNewInstance, const EntityLogicType& logicType, void* userData);
  void OnRecycle();
  void OnShow(void* userData);
  void OnHide(bool isShutdown, void* userData);
  void OnAttached(Entity* childEntity, eng::GameObject* parentObject, void* userData);
  void OnDetached(Entity* childEntity, void* userData);
  void OnAttachTo(Entity* parentEntity, eng::GameObject* parentObject, void* userData);
  void OnDetachFrom(Entity* parentEntity, void* userData);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);

 private:
  std::string Context(const char* hook) const;
  int id_ = 0;
  std::string assetName_;
  fw::EntityGroup* group_ = nullptr;
  EntityLogic* logic_ = nullptr;
  std::type_index logicType_{typeid(void)};
};

}  // namespace fw
