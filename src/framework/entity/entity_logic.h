#pragma once
// Base of every entity's behaviour. The entity manager adds the logic class chosen at show time to
// the instance object and drives it: OnInit once per instance (and again when another logic class
// takes the instance over), OnShow / OnHide at every show and hide, OnRecycle when the hidden
// instance goes back to its group's pool, OnUpdate every frame while shown, and the four attach
// hooks when entities are attached to each other.
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "framework/core/shown_logic.h"

namespace fw {

class Entity;

class EntityLogic : public ShownLogic {
 public:
  EntityLogic() : ShownLogic("Entity") {}
  std::string_view TypeName() const override { return "EntityLogic"; }

  fw::Entity* Entity() const { return entity_; }
  eng::Transform& CachedTransform() const { return transform(); }

  virtual void OnInit(void* userData);
  virtual void OnRecycle() {}
  virtual void OnShow(void* userData);
  virtual void OnHide(bool isShutdown, void* userData);
  virtual void OnAttached(EntityLogic* childEntity, eng::GameObject* parentObject, void* userData) {
  }
  virtual void OnDetached(EntityLogic* childEntity, void* userData) {}
  // Puts the object under parentObject (keeping its local place).
  virtual void OnAttachTo(EntityLogic* parentEntity, eng::GameObject* parentObject, void* userData);
  // Puts the object back under the group it was shown in.
  virtual void OnDetachFrom(EntityLogic* parentEntity, void* userData);
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}

 private:
  friend class Entity;
  fw::Entity* entity_ = nullptr;
  int originalLayer_ = 0;
  eng::GameObject* originalParent_ = nullptr;
};

// The logic class of a show: its type and how to make one.
struct EntityLogicType {
  std::type_index type{typeid(void)};
  std::function<std::unique_ptr<EntityLogic>()> create;  // null: the entity runs without logic

  template <class T>
  static EntityLogicType Of() {
    static_assert(std::is_base_of_v<EntityLogic, T>);
    return {std::type_index(typeid(T)),
            [] { return std::unique_ptr<EntityLogic>(std::make_unique<T>()); }};
  }
  // A class registered with fw::ClassRegistry under fullName; type void when there is none.
  static EntityLogicType ByName(std::string_view fullName);
  // The same for a class registered with fw::ClassRegistry, found by its type.
  static EntityLogicType ByType(std::type_index type);
  explicit operator bool() const { return static_cast<bool>(create); }
};

}  // namespace fw
