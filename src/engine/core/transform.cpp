/*
 * Keeps a local position, rotation and scale, and works out the world matrix only when it is asked
 * for. A setter that changes a value reports it to the owner, and LocalToWorld rebuilds the cached
 * matrix on a later read, going up the parent chain. The world setters convert to the parent's
 * space and then use the local setters, so they share that path.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"

namespace eng {

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec2 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
  if (degrees == localRotation_) return;
  localRotation_ = degrees;
  MarkDirty();
}
void Transform::SetLocalScale(Vec2 s) {
  if (s == localScale_) return;
  localScale_ = s;
  MarkDirty();
}

void Transform::MarkDirty() { owner_.MarkTransformsDirty(); }

uint64_t Transform::Version() const { return version_; }

const Affine& Transform::LocalToWorld() const {
  if (dirty_) {
    Affine local = Affine::Trs(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    // The parent's matrix goes on the left so that the local one applies first. The cache holds
    // only if dirty_ is also set here when an ancestor changes.
    world_ = p ? p->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

Vec2 Transform::position() const {
  const Affine& m = LocalToWorld();
  return {m.tx, m.ty};
}

// The sum is not wrapped: 350 under a parent at 20 gives 370.
float Transform::rotation() const {
  float r = localRotation_;
  for (Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
  return r;
}

Vec2 Transform::lossyScale() const {
  Vec2 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = s * p->localScale_;
  return s;
}

void Transform::SetPosition(Vec2 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
  Transform* p = parent();
  SetLocalRotation(p ? worldDegrees - p->rotation() : worldDegrees);
}

Vec2 Transform::up() const { return LocalToWorld().ApplyVector({0, 1}).Normalized(); }
Vec2 Transform::right() const { return LocalToWorld().ApplyVector({1, 0}).Normalized(); }

}  // namespace eng
