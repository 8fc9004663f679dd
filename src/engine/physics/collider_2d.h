#pragma once
// 2D colliders. A collider joins the nearest enabled Rigidbody2D on its object or an ancestor;
// without one it gets a static body of its own that follows its transform. Shapes follow the
// object's scale (circles take the larger axis). isTrigger colliders only report contacts
// (TriggerListener); solid ones also push each other. Box2D makes contacts only where at least
// one body is dynamic.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Fixture;
class b2CircleShape;
class b2PolygonShape;

namespace eng {

class PhysicsWorld;
class Rigidbody2D;
class TriggerListener;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Centre of the shape in the object's local space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // World-space bounding box of the shape, from the transform as it is now.
  virtual Rect bounds() const = 0;
  // Whether the shape, placed by the transform as it is now, holds the world point.
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

  b2Fixture* box2dFixture() const { return fixture_; }  // null outside the world

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void ShapeChanged();
  // The shape in the body's frame (`toBody` maps the collider's local space into it); false when
  // it is too small for the physics engine (then the collider touches nothing).
  virtual bool MakeShape(const Affine& toBody, b2CircleShape& circle, b2PolygonShape& polygon,
                         bool& isCircle) const = 0;

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;

  struct ListenerEntry {
    TriggerListener* listener;
    Component* component;
    std::weak_ptr<char> token;
  };

  void AttachTo(Rigidbody2D* rb);  // null: own static body
  void Detach(PhysicsWorld& pw);   // removes the fixture (and the own body)
  void DropFixture();              // removes the fixture only, ending its contacts
  Affine ToBody() const;
  void RefreshShape(bool force);
  void PushOwnBodyPose();
  // The listener components, checked again at most once per `stamp` (a delivery round: nothing
  // is freed within one).
  const std::vector<ListenerEntry>& Listeners(uint64_t stamp) {
    return stamp == listenersCheckedAt_ ? listeners_ : RecheckListeners(stamp);
  }
  const std::vector<ListenerEntry>& RecheckListeners(uint64_t stamp);
  GameObject& BodyObject() const;

  PhysicsWorld* physics_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* ownBody_ = nullptr;  // the static body when no rigid body holds it
  b2Fixture* fixture_ = nullptr;
  int index_ = -1;           // in the physics world's collider list
  uint32_t id_ = 0;          // registration order, for stable query results
  uint32_t generation_ = 0;  // bumped whenever the fixture goes, to drop stale events
  uint64_t pushedVersion_ = 0;
  Affine builtToBody_{};
  bool shapeDirty_ = true;
  bool isTrigger_ = false;
  Vec2 offset_{};

  std::vector<ListenerEntry> listeners_;
  size_t listenerCount_ = size_t(-1);
  size_t listenerBodyCount_ = size_t(-1);
  uint64_t listenersCheckedAt_ = 0;
};

class CircleCollider2D : public Collider2D {
 public:
  std::string_view TypeName() const override { return "CircleCollider2D"; }
  float radius() const { return radius_; }
  void SetRadius(float radius);
  Rect bounds() const override;
  bool OverlapPoint(Vec2 worldPoint) const override;

 protected:
  bool MakeShape(const Affine& toBody, b2CircleShape& circle, b2PolygonShape& polygon,
                 bool& isCircle) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  std::string_view TypeName() const override { return "BoxCollider2D"; }
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  Rect bounds() const override;
  bool OverlapPoint(Vec2 worldPoint) const override;

 protected:
  bool MakeShape(const Affine& toBody, b2CircleShape& circle, b2PolygonShape& polygon,
                 bool& isCircle) const override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
