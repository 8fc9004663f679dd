#pragma once
// Base of every behaviour attached to a scene object, with the life-cycle hooks the world calls.
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace eng {

class GameObject;
class Transform;
class World;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Class name shown in scene-tree dumps and used by templates ("Image", "Button", ...).
  virtual std::string_view TypeName() const { return "Component"; }

  std::weak_ptr<char> LifeToken() const { return life_.Token(); }
  bool IsDestroyed() const { return !life_.Alive(); }

 protected:
  // Life-cycle hooks, in the order the world calls them.
  virtual void Awake() {}     // once, when the object is first active after the component is added
  virtual void OnEnable() {}  // each time it becomes active and enabled
  virtual void Start() {}     // once, before the first Update
  virtual void FixedUpdate(float) {}  // every fixed step, scaled step seconds
  virtual void Update(float) {}       // every frame, scaled elapsed seconds
  virtual void LateUpdate(float) {}   // every frame, after every Update
  virtual void OnDisable() {}         // each time it stops being active and enabled
  virtual void OnDestroy() {}         // once, before the component goes away

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  Lifetime life_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace eng
