#pragma once
// Position, rotation (degrees, counter-clockwise) and scale of a scene object, local to its parent.
#include "engine/core/math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;

  Vec2 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalPosition(Vec2 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 s);

  Vec2 position() const;
  float rotation() const;  // world rotation in degrees
  Vec2 lossyScale() const;
  void SetPosition(Vec2 world);
  void SetRotation(float worldDegrees);

  // Direction of the local up (0,1) and right (1,0) axes in world space.
  Vec2 up() const;
  Vec2 right() const;

  const Affine& LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

  // Bumped whenever this transform or an ancestor changes; caches compare it.
  uint64_t Version() const;
  void MarkDirty();

 private:
  friend class GameObject;
  GameObject& owner_;
  Vec2 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  mutable Affine world_{};
  mutable bool dirty_ = true;
  mutable uint64_t version_ = 1;
};

}  // namespace eng
