/*
 * Keeps one Box2D fixture in step with each enabled collider's shape, scale and place under its
 * body. Enabling registers the collider and attaches it to the nearest rigid body or to a static
 * body of its own; disabling or destroying undoes both. Setters and transform changes meet in
 * RefreshShape, which compares the collider-to-body matrix with the one last built and edits,
 * replaces or drops the fixture. Each path that removes a fixture clears the pointer and bumps the
 * generation before Box2D destroys it, so nothing reached during the contact endings sees a dying
 * fixture.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/physics/body_lookup.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/trigger_listener.h"

namespace eng {

namespace {

// The comparison is exact on purpose: a tolerance would let slow scaling or movement pile up
// without a rebuild.
bool SameAffine(const Affine& x, const Affine& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

// The lengths of the matrix columns are the axis scales, whatever the rotation: scale (2, 3) gives
// 3.
float MaxAxisScale(const Affine& m) {
  return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

Rect AabbOf(const Affine& m, Rect local) {
  Vec2 corners[4] = {m.Apply({local.x, local.y}), m.Apply({local.x + local.w, local.y}),
                     m.Apply({local.x + local.w, local.y + local.h}),
                     m.Apply({local.x, local.y + local.h})};
  // All four corners are needed, since under rotation or mirroring any of them can be the
  // outermost.
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace

// Starts at the object itself and goes up through its parents. Destroyed bodies and those without
// a Box2D body are passed over, so a collider can join one further up.
Rigidbody2D* NearestSimulatedBody(const GameObject& from) {
  for (const GameObject* o = &from; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()))
        if (!rb->IsDestroyed() && rb->box2dBody()) return rb;
  return nullptr;
}

Collider2D::~Collider2D() {
  // After OnDisable physics_ is null and nothing is left to do here; this covers a collider
  // destroyed while still registered.
  if (physics_) {
    PhysicsWorld* pw = physics_;
    physics_ = nullptr;
    pw->RemoveCollider(this);
    Detach(*pw);
  }
}

void Collider2D::OnEnable() {
  physics_ = PhysicsWorld::Of(world());
  if (!physics_) {
    DebugLog::Warning(std::string(TypeName()) + " on '" + gameObject().Path() +
                      "' has no physics world");
    return;
  }
  // Registration must come before AttachTo, because RefreshShape does nothing while index_ is
  // negative.
  physics_->AddCollider(this);
  AttachTo(NearestSimulatedBody(gameObject()));
}

void Collider2D::OnDisable() {
  if (!physics_) return;
  PhysicsWorld* pw = physics_;
  physics_ = nullptr;  // changes made by exit handlers from here on only set values
  pw->RemoveCollider(this);
  Detach(*pw);
}

GameObject& Collider2D::BodyObject() const {
  return rigidbody_ ? rigidbody_->gameObject() : gameObject();
}

void Collider2D::AttachTo(Rigidbody2D* rb) {
  rigidbody_ = rb;
  // No real component count equals size_t(-1), so the next recheck is bound to rebuild the
  // listener list for the new body.
  listenerCount_ = size_t(-1);
  listenersCheckedAt_ = 0;
  if (rb) {
    rb->colliders_.push_back(this);
  } else {
    Transform& t = transform();
    ownBody_ = physics_->CreateBody(b2_staticBody, t.position(), t.rotation());
    // The body was just created at this pose, so PushOwnBodyPose has nothing to do until the
    // transform's version changes.
    pushedVersion_ = t.Version();
  }
  RefreshShape(true);
}

void Collider2D::Detach(PhysicsWorld& pw) {
  // The members are copied and cleared before any contact ends, so that exit handlers meet a
  // collider that is already detached.
  b2Fixture* f = fixture_;
  b2Body* own = ownBody_;
  Rigidbody2D* rb = rigidbody_;
  fixture_ = nullptr;
  ownBody_ = nullptr;
  rigidbody_ = nullptr;
  ++generation_;
  if (rb) {
    auto& list = rb->colliders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  // Destroying a Box2D body destroys its fixtures too, so the own body's fixture must not be
  // destroyed separately.
  if (own) {
    pw.EndingContacts(nullptr, this, [&] { pw.b2_->DestroyBody(own); });
  } else if (f) {
    b2Body* body = f->GetBody();
    pw.EndingContacts(nullptr, this, [&] { body->DestroyFixture(f); });
    // The mass is set again only if the rigid body still owns the Box2D body that lost the
    // fixture.
    if (rb && rb->box2dBody() == body) rb->ApplyMass();
  }
}

void Collider2D::DropFixture() {
  if (!fixture_ || !physics_) return;
  b2Fixture* f = fixture_;
  b2Body* body = f->GetBody();
  fixture_ = nullptr;
  ++generation_;
  // Both sides stay in the world: both hear the exit.
  physics_->EndingContacts(nullptr, nullptr, [&] { body->DestroyFixture(f); });
}

Affine Collider2D::ToBody() const {
  const GameObject& bodyObject = BodyObject();
  Affine rel{};
  // Each ancestor's local transform goes on the left, from the collider up to, but not including,
  // the body's object. With an own static body the loop does not run.
  for (const GameObject* o = &gameObject(); o && o != &bodyObject; o = o->parent()) {
    const Transform& t = o->transform();
    rel = Affine::Trs(t.localPosition(), t.localRotation(), t.localScale()) * rel;
  }
  // Position and rotation live in the Box2D body, but it knows no scale, so the scale is baked
  // into the shape. A child at (1, 0) under a body scaled by 2 lands at (2, 0).
  Vec2 s = bodyObject.transform().lossyScale();
  return Affine{s.x, 0, 0, s.y, 0, 0} * rel;
}

void Collider2D::PushOwnBodyPose() {
  if (!ownBody_) return;
  Transform& t = transform();
  uint64_t v = t.Version();
  // Unchanged transforms stop here, which spares Box2D a SetTransform and the broad-phase work it
  // brings.
  if (v == pushedVersion_) return;
  Vec2 p = t.position();
  ownBody_->SetTransform(b2Vec2(p.x, p.y), t.rotation() * kDeg2Rad);
  pushedVersion_ = v;
}

void Collider2D::ShapeChanged() {
  // Outside the physics world only the flag is set; the shape is built when OnEnable attaches the
  // collider.
  shapeDirty_ = true;
  if (physics_) RefreshShape(false);
}

void Collider2D::RefreshShape(bool force) {
  if (!physics_ || index_ < 0) return;
  b2Body* body = rigidbody_ ? rigidbody_->box2dBody() : ownBody_;
  if (!body) return;
  Affine m = ToBody();
  if (!force && !shapeDirty_ && fixture_ && SameAffine(m, builtToBody_)) return;
  if (!force && !shapeDirty_ && !fixture_ && SameAffine(m, builtToBody_))
    return;  // still too small
  // Recorded before the shape is tried, so one that is too small is not tried again until its
  // matrix or its own settings change.
  builtToBody_ = m;
  shapeDirty_ = false;

  b2CircleShape circle;
  b2PolygonShape polygon;
  bool isCircle = false;
  if (!MakeShape(m, circle, polygon, isCircle)) {
    DropFixture();
    return;
  }
  const b2Shape& shape =
      isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
  // A shape can be overwritten in place only by one of the same type; otherwise the fixture is
  // replaced.
  if (fixture_ && fixture_->GetType() == shape.GetType()) {
    // Changed in place, so contacts that still touch go on without an exit and a new enter.
    if (isCircle)
      *static_cast<b2CircleShape*>(fixture_->GetShape()) = circle;
    else
      *static_cast<b2PolygonShape*>(fixture_->GetShape()) = polygon;
    body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase box
  } else {
    DropFixture();
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = isTrigger_;
    def.density = 1;
    // The fixture points back to its collider, so code that holds only the fixture can find it.
    // The collider must therefore outlive it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body->CreateFixture(&def);
  }
  // Box2D recomputes a body's mass from its fixtures' density when one is added, so the rigid
  // body's own mass is applied afterwards.
  if (rigidbody_) rigidbody_->ApplyMass();
}

const std::vector<Collider2D::ListenerEntry>& Collider2D::RecheckListeners(uint64_t stamp) {
  listenersCheckedAt_ = stamp;
  GameObject& own = gameObject();
  // Null when the collider sits on the body's own object, as its listeners would otherwise be
  // collected twice.
  GameObject* bodyObject =
      rigidbody_ && &rigidbody_->gameObject() != &own ? &rigidbody_->gameObject() : nullptr;
  bool stale = own.components().size() != listenerCount_ ||
               (bodyObject ? bodyObject->components().size() : 0) != listenerBodyCount_;
  // An expired token means a cached listener has been freed, so its raw pointer must not be used
  // again even if the counts still match.
  for (size_t i = 0; i < listeners_.size() && !stale; ++i) stale = listeners_[i].token.expired();
  if (stale) {
    listeners_.clear();
    auto collect = [&](GameObject& o) {
      for (auto& c : o.components())
        if (!c->IsDestroyed())
          if (auto* l = dynamic_cast<TriggerListener*>(c.get()))
            listeners_.push_back({l, c.get(), c->LifeToken()});
    };
    collect(own);
    if (bodyObject) collect(*bodyObject);
    listenerCount_ = own.components().size();
    listenerBodyCount_ = bodyObject ? bodyObject->components().size() : 0;
  }
  return listeners_;
}

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // DropFixture leaves fixture_ null, which makes RefreshShape create a fixture with the new
  // sensor flag. Without a fixture the flag is just stored for the next one.
  if (fixture_) {
    // A new fixture, so contacts end and begin again with the new kind.
    DropFixture();
    ShapeChanged();
  }
}

void Collider2D::SetOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  ShapeChanged();
}

// --- circle ---

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

bool CircleCollider2D::MakeShape(const Affine& toBody, b2CircleShape& circle, b2PolygonShape&,
                                 bool& isCircle) const {
  isCircle = true;
  float r = radius_ * MaxAxisScale(toBody);
  // Written as a negation so that NaN is refused along with zero and negative radii.
  if (!(r > 0) || !std::isfinite(r)) return false;
  Vec2 c = toBody.Apply(offset());
  circle.m_p.Set(c.x, c.y);
  circle.m_radius = r;
  return true;
}

Rect CircleCollider2D::bounds() const {
  const Affine& m = transform().LocalToWorld();
  Vec2 c = m.Apply(offset());
  float r = radius_ * MaxAxisScale(m);
  return {c.x - r, c.y - r, 2 * r, 2 * r};
}

bool CircleCollider2D::OverlapPoint(Vec2 p) const {
  const Affine& m = transform().LocalToWorld();
  float r = radius_ * MaxAxisScale(m);
  // Squared lengths avoid a square root, and a point exactly on the rim counts as inside.
  return (p - m.Apply(offset())).SqrLength() <= r * r;
}

// --- box ---

void BoxCollider2D::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

bool BoxCollider2D::MakeShape(const Affine& toBody, b2CircleShape&, b2PolygonShape& polygon,
                              bool& isCircle) const {
  isCircle = false;
  Vec2 h = size_ * 0.5f;
  Vec2 o = offset();
  Vec2 corners[4] = {toBody.Apply({o.x - h.x, o.y - h.y}), toBody.Apply({o.x + h.x, o.y - h.y}),
                     toBody.Apply({o.x + h.x, o.y + h.y}), toBody.Apply({o.x - h.x, o.y + h.y})};
  // Box2D welds points closer than its slop and cannot take a degenerate polygon.
  float minSide = 4 * b2_linearSlop;
  // Two sides from one corner are enough, as an affine map keeps opposite sides equal. The negated
  // test also refuses NaN.
  if (!((corners[1] - corners[0]).Length() > minSide) ||
      !((corners[3] - corners[0]).Length() > minSide))
    return false;
  b2Vec2 pts[4];
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y)) return false;
    pts[i].Set(corners[i].x, corners[i].y);
  }
  // Set builds the convex hull itself, so a mirrored scale that reverses the corner order does no
  // harm. Fewer than four points left means the box collapsed, for example when sheared flat.
  return polygon.Set(pts, 4), polygon.m_count == 4;
}

Rect BoxCollider2D::bounds() const {
  return AabbOf(transform().LocalToWorld(),
                {offset().x - size_.x / 2, offset().y - size_.y / 2, size_.x, size_.y});
}

bool BoxCollider2D::OverlapPoint(Vec2 p) const {
  const Affine& m = transform().LocalToWorld();
  // A determinant near zero means the box is squashed flat and the matrix has no usable inverse,
  // so it holds no point.
  float det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12f) return false;
  // Testing in local space keeps the answer exact for rotated boxes, where bounds() would be too
  // large. Points on the edge count as inside.
  Vec2 local = m.Inverse().Apply(p) - offset();
  return std::fabs(local.x) <= size_.x / 2 && std::fabs(local.y) <= size_.y / 2;
}

}  // namespace eng
