/*
 * Ties a component's lifetime and settings to a Box2D body. Enabling creates the body at the
 * transform's pose, applies the stored settings and takes over colliders for which this is the
 * nearest simulated body; disabling destroys it and passes the remaining colliders on. Setters
 * store their value first and touch Box2D only while a body exists, so settings made outside the
 * world take effect on enabling. Changes that end contacts go through
 * PhysicsWorld::EndingContacts, which may run trigger handlers before it returns.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/physics/body_lookup.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"

namespace eng {

namespace {
b2BodyType ToBox2d(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Dynamic:
      return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

// physics_ is already null after OnDisable, or when the physics world was destroyed first, so the
// body is not released twice.
Rigidbody2D::~Rigidbody2D() {
  if (physics_) OnDisable();
}

void Rigidbody2D::OnEnable() {
  physics_ = PhysicsWorld::Of(world());
  if (!physics_) {
    DebugLog::Warning("Rigidbody2D on '" + gameObject().Path() + "' has no physics world");
    return;
  }
  Transform& t = transform();
  transform_ = &t;
  Vec2 p = t.position();
  body_ = physics_->CreateBody(ToBox2d(type_), p, t.rotation());
  // Recording the pose just given to the body keeps the next SyncTransforms from pushing it again.
  lastX_ = p.x;
  lastY_ = p.y;
  lastAngle_ = t.rotation() * kDeg2Rad;
  pushedVersion_ = t.Version();
  physics_->AddBody(this);
  ApplySettings();
  // Colliders below that now belong to this body move over to it.
  std::vector<Collider2D*> below;
  gameObject().GetComponentsInChildren(below);
  for (Collider2D* c : below) {
    if (c->physics_ != physics_ || c->index_ < 0 || c->rigidbody_ == this) continue;
    // A rigid body nearer to the collider keeps it.
    if (NearestSimulatedBody(c->gameObject()) != this) continue;
    c->Detach(*physics_);
    c->AttachTo(this);
  }
  // Comes after the colliders are attached, because the inertia is derived from their shapes.
  ApplyMass();
}

void Rigidbody2D::OnDisable() {
  if (!physics_) return;
  PhysicsWorld* pw = physics_;
  // Cleared before anything else so that a handler reaching OnDisable again, through the exits
  // sent below, returns at once.
  physics_ = nullptr;
  b2Body* body = body_;
  body_ = nullptr;
  pw->RemoveBody(this);
  std::vector<Collider2D*> colliders;
  colliders.swap(colliders_);
  for (Collider2D* c : colliders) {
    c->fixture_ = nullptr;
    c->rigidbody_ = nullptr;
    // Events already queued for this collider carry the old generation and will no longer be
    // delivered to it.
    ++c->generation_;
  }
  // This frees the fixtures too and can run exit handlers, which is why each collider's state is
  // checked again before it is re-attached.
  pw->DestroyBody(body);
  // Colliders that stay go to the next body up, or a static body of their own.
  for (Collider2D* c : colliders)
    if (c->physics_ == pw && c->index_ >= 0 && c->isActiveAndEnabled())
      c->AttachTo(NearestSimulatedBody(c->gameObject()));
}

void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  body_->SetLinearDamping(linearDrag_);
  body_->SetAngularDamping(angularDrag_);
  // Box2D zeroes the spin when this flag changes, so the velocities are set afterwards.
  body_->SetFixedRotation(freezeRotation_);
  if (type_ != RigidbodyType2D::Static) {
    body_->SetLinearVelocity(b2Vec2(velocity_.x, velocity_.y));
    body_->SetAngularVelocity(angularVelocity_ * kDeg2Rad);
  }
  if (body_->IsEnabled() != simulated_) body_->SetEnabled(simulated_);
}

void Rigidbody2D::ApplyMass() {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // The mass is the body's own setting, whatever the shapes' areas: scale the shapes' inertia.
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  if (body_->GetFixtureList() && md.mass > 0) {
    // If the shapes give mass 4 and inertia 2, a mass_ of 1 yields an inertia of 0.5.
    md.I *= mass_ / md.mass;
  } else {
    md.center.SetZero();
    // Without shapes there is no inertia to scale; Box2D treats 0 as a body that torque cannot
    // turn.
    md.I = 0;
  }
  md.mass = mass_;
  body_->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_) return;
  type_ = type;
  if (!body_) return;
  physics_->EndingContacts(nullptr, nullptr, [&] { body_->SetType(ToBox2d(type)); });
  // An exit handler may have disabled this component meanwhile. Otherwise the mass must be applied
  // again, since SetType recomputes it from the shapes.
  if (body_) {
    ApplySettings();
    ApplyMass();
  }
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_ && type_ != RigidbodyType2D::Static) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_ && type_ != RigidbodyType2D::Static)
    body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_ || type_ != RigidbodyType2D::Dynamic || !simulated_) return;
  // Both calls act at the centre of mass and so add no spin. An impulse of 6 on a mass of 2
  // changes the velocity by 3.
  if (mode == ForceMode2D::Force)
    body_->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
  else
    body_->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
}

void Rigidbody2D::SetMass(float mass) {
  // Box2D replaces a mass of 0 or less on a dynamic body with 1, so the lower limit keeps tiny
  // masses tiny.
  mass_ = std::max(mass, 1e-4f);
  ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag_ = std::max(drag, 0.0f);
  if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = std::max(drag, 0.0f);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) {
    body_->SetFixedRotation(freeze);
    // Changing the flag makes Box2D recompute the mass from the shapes, so the configured mass has
    // to be put back.
    ApplyMass();
  }
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == simulated_) return;
  simulated_ = simulated;
  // Disabling a body ends its contacts. No side is named as gone, so this body's own listeners can
  // hear the exits too.
  if (body_) physics_->EndingContacts(nullptr, nullptr, [&] { body_->SetEnabled(simulated); });
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return transform().position();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

bool Rigidbody2D::OverlapPoint(Vec2 worldPoint) const {
  for (const Collider2D* c : colliders_)
    if (c->OverlapPoint(worldPoint)) return true;
  return false;
}

}  // namespace eng
