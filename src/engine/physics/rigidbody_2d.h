#pragma once
// A 2D rigid body on a scene object. World units are metres. The physics world steps it in the
// fixed step: transform changes made by game code are pushed to the body before the step, and
// the body's position (and rotation, unless frozen) is written back to the transform after it.
// Colliders on this object and on its descendants (down to another rigid body) move with it.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;

namespace eng {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
 public:
  std::string_view TypeName() const override { return "Rigidbody2D"; }
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void SetBodyType(RigidbodyType2D type);

  // Linear velocity in metres per second; kept while the body is not in the world yet.
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // Force: acts over the next fixed step (accumulates until then). Impulse: changes the velocity
  // at once by impulse / mass. Ignored on kinematic and static bodies and outside the world.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  // Mass in kilograms, independent of the collider shapes (1 by default).
  float mass() const { return mass_; }
  void SetMass(float mass);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // A body that is not simulated keeps its place, touches nothing and ends its contacts.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  // The body's world position (the transform's while it is not in the world).
  Vec2 position() const;
  // Whether any shape of this body's colliders holds the world point.
  bool OverlapPoint(Vec2 worldPoint) const;
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

  b2Body* box2dBody() const { return body_; }  // null outside the world

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  void ApplySettings();
  void ApplyMass();

  PhysicsWorld* physics_ = nullptr;
  b2Body* body_ = nullptr;
  Transform* transform_ = nullptr;  // cached while in the world
  int index_ = -1;                  // in the physics world's body list
  std::vector<Collider2D*> colliders_;
  uint64_t pushedVersion_ = 0;
  float lastX_ = 0, lastY_ = 0, lastAngle_ = 0;

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  Vec2 velocity_{};
  float angularVelocity_ = 0;
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool simulated_ = true;
};

}  // namespace eng
