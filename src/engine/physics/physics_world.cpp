/*
 * Runs a Box2D world without gravity and turns its sensor contacts into trigger calls on
 * listeners. A step pushes changed transforms into the bodies, lets Box2D move them, copies new
 * poses back and queues Stay events; Enter and Exit events are queued by the contact callbacks.
 * Delivery waits until Box2D has returned, because handlers may disable or destroy bodies. Queued
 * events hold raw collider pointers plus the generation seen at queuing time, and a collider whose
 * generation has moved on no longer takes part. Overlap queries synchronise transforms first, then
 * narrow Box2D's box query with an exact shape test.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/trigger_listener.h"

namespace eng {

// Box2D calls this inside its step (and while fixtures or bodies are removed): it only records.
class PhysicsWorld::ContactBuffer : public b2ContactListener {
 public:
  explicit ContactBuffer(PhysicsWorld& w) : w_(w) {}
  void BeginContact(b2Contact* c) override { w_.Buffer(TriggerEvent::Enter, c); }
  void EndContact(b2Contact* c) override { w_.Buffer(TriggerEvent::Exit, c); }

 private:
  PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      b2_(std::make_unique<b2World>(b2Vec2(0, 0))),
      contacts_(std::make_unique<ContactBuffer>(*this)) {
  b2_->SetContactListener(contacts_.get());
  // Sleeping bodies would miss trigger contacts with moved static colliders; battles keep few.
  b2_->SetAllowSleeping(false);
  events_.reserve(256);
  stays_.reserve(1024);
  world_.AddHook(this);
  world_.SetService<PhysicsWorld>(this);
}

// The listener is cleared first because contacts_ is declared after b2_ and is therefore destroyed
// before it.
PhysicsWorld::~PhysicsWorld() {
  // Components outlive us here: forget the bodies without calling Box2D (the world frees them).
  b2_->SetContactListener(nullptr);
  for (Rigidbody2D* rb : bodies_) {
    rb->body_ = nullptr;
    // With physics_ null, ~Rigidbody2D skips OnDisable and so does not reach back into this world.
    rb->physics_ = nullptr;
    rb->index_ = -1;
    rb->colliders_.clear();
  }
  for (Collider2D* c : colliders_) {
    c->fixture_ = nullptr;
    c->ownBody_ = nullptr;
    c->rigidbody_ = nullptr;
    c->physics_ = nullptr;
    c->index_ = -1;
    ++c->generation_;
  }
  world_.RemoveHook(this);
  // The service slot is cleared only if it still points here, so a world registered later keeps
  // its place.
  if (world_.Service<PhysicsWorld>() == this) world_.SetService<PhysicsWorld>(nullptr);
}

b2Body* PhysicsWorld::CreateBody(int type, Vec2 position, float degrees) {
  b2BodyDef def;
  def.type = static_cast<b2BodyType>(type);
  def.position.Set(position.x, position.y);
  def.angle = degrees * kDeg2Rad;
  return b2_->CreateBody(&def);
}

// Box2D reports EndContact for the touching contacts of a body it destroys; naming the body as
// gone lets Buffer mark which side is leaving.
void PhysicsWorld::DestroyBody(b2Body* body) {
  EndingContacts(body, nullptr, [&] { b2_->DestroyBody(body); });
}

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  rb->index_ = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
}

// Swap-and-pop: the last body fills the hole and takes over its index. Removing B from [A, B, C]
// gives [A, C] with C at 1. The -1 is written last because rb may itself be the last entry, and it
// makes a second call a no-op.
void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  if (rb->index_ < 0) return;
  Rigidbody2D* last = bodies_.back();
  bodies_[rb->index_] = last;
  last->index_ = rb->index_;
  bodies_.pop_back();
  rb->index_ = -1;
}

void PhysicsWorld::AddCollider(Collider2D* c) {
  c->index_ = static_cast<int>(colliders_.size());
  // Unlike index_, which changes when another collider is removed, id_ keeps counting up and gives
  // queries a stable order.
  c->id_ = nextColliderId_++;
  colliders_.push_back(c);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
  if (c->index_ < 0) return;
  Collider2D* last = colliders_.back();
  colliders_[c->index_] = last;
  last->index_ = c->index_;
  colliders_.pop_back();
  c->index_ = -1;
}

void PhysicsWorld::SyncTransforms() {
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->body_) continue;
    Transform& t = *rb->transform_;
    uint64_t v = t.Version();
    if (v == rb->pushedVersion_) continue;
    Vec2 p = t.position();
    float a = t.rotation() * kDeg2Rad;
    // A version change does not prove that the pose differs, so the body is moved only when
    // position or angle does. The angle is converted exactly as in Rigidbody2D::OnEnable, which
    // keeps the comparison exact.
    if (p.x != rb->lastX_ || p.y != rb->lastY_ || a != rb->lastAngle_) {
      rb->body_->SetTransform(b2Vec2(p.x, p.y), a);
      rb->lastX_ = p.x;
      rb->lastY_ = p.y;
      rb->lastAngle_ = a;
    }
    rb->pushedVersion_ = v;
  }
  for (Collider2D* c : colliders_) {
    c->PushOwnBodyPose();
    c->RefreshShape(false);
  }
}

void PhysicsWorld::Step(float dt) {
  SyncTransforms();
  // While this is set, EndingContacts only queues its exits; the DeliverAll at the end of the step
  // sends them.
  stepping_ = true;
  // Box2D can reuse a freed contact's address, so entries from an earlier step could wrongly
  // suppress a Stay.
  begunThisStep_.Clear();
  b2_->Step(dt, velocityIterations, positionIterations);
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody) continue;
    const b2Vec2& p = b->GetPosition();
    float a = b->GetAngle();
    bool moved = p.x != rb->lastX_ || p.y != rb->lastY_;
    bool turned = a != rb->lastAngle_;
    if (!moved && !turned) continue;
    Transform& t = *rb->transform_;
    if (moved) t.SetPosition({p.x, p.y});
    // Position and rotation are written separately, so a body that only slides leaves its
    // transform's rotation untouched.
    if (turned) t.SetRotation(a * kRad2Deg);
    rb->lastX_ = p.x;
    rb->lastY_ = p.y;
    rb->lastAngle_ = a;
    // Taken after the writes above, so the next SyncTransforms skips this body. Otherwise an angle
    // rounded on its way to degrees and back could be pushed as if game code had turned it.
    rb->pushedVersion_ = t.Version();
  }
  // Contacts still touching that did not begin in this step stay.
  for (b2Contact* c = b2_->GetContactList(); c; c = c->GetNext()) {
    // Box2D lists a contact as soon as the bounding boxes overlap; the shapes themselves may still
    // be apart.
    if (!c->IsTouching()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) continue;
    if (begunThisStep_.Contains(c)) continue;
    auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    stays_.push_back({TriggerEvent::Stay, -1, a, b, a->generation_, b->generation_});
  }
  stepping_ = false;
  DeliverAll();
}

void PhysicsWorld::Buffer(TriggerEvent::Kind kind, b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (!fa->IsSensor() && !fb->IsSensor()) return;
  auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
  auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
  if (!a || !b) return;
  int8_t gone = -1;
  // Only an Exit can have a gone side. Both colliders are non-null here, so a null goneCollider_
  // matches neither, and a change that names nothing gone leaves -1: both sides may hear the exit.
  if (kind == TriggerEvent::Exit) {
    if (a == goneCollider_ || (goneBody_ && fa->GetBody() == goneBody_))
      gone = 0;
    else if (b == goneCollider_ || (goneBody_ && fb->GetBody() == goneBody_))
      gone = 1;
  }
  events_.push_back({kind, gone, a, b, a->generation_, b->generation_});
  if (kind == TriggerEvent::Enter) begunThisStep_.Insert(contact);
}

// A fixture alone is not enough: a collider detached and attached again has one, but an event
// queued at generation 3 must not reach it at generation 4.
bool PhysicsWorld::Live(const Collider2D* c, uint32_t generation) {
  return c->generation_ == generation && c->fixture_ && !c->IsDestroyed() &&
         !c->gameObject().IsDestroyPending();
}

void PhysicsWorld::DeliverAll() {
  // A nested call returns at once; the loop of the outer call picks up whatever was queued
  // meanwhile.
  if (delivering_) return;
  delivering_ = true;
  ++deliveryStamp_;
  // Colliders freed only at the end of the frame, so every pointer queued here is still valid
  // memory; Live() tells whether it still takes part.
  while (!events_.empty() || !stays_.empty()) {
    // Indexing with a fresh size() each round survives reallocation and also delivers events that
    // handlers append. Exits queued during the stays below are caught by the outer loop.
    for (size_t i = 0; i < events_.size(); ++i) {
      TriggerEvent e = events_[i];  // copy: delivery may queue more
      Deliver(e);
    }
    events_.clear();
    for (size_t i = 0; i < stays_.size(); ++i) Deliver(stays_[i]);
    stays_.clear();
  }
  delivering_ = false;
}

void PhysicsWorld::Deliver(const TriggerEvent& e) {
  // Each side hears of the contact while it takes part itself; the other side may have gone
  // during this delivery (an enter still reaches the survivor, followed by its exit). A stay
  // needs both.
  bool stay = e.kind == TriggerEvent::Stay;
  bool liveA = Live(e.a, e.genA);
  if (stay && !liveA) return;
  if (e.goneSide != 0 && liveA && (!stay || Live(e.b, e.genB))) liveA = Notify(*e.a, *e.b, e.kind);
  if (stay && !liveA) return;
  // B is checked again because A's handlers have just run. If A's Enter handler disables B's rigid
  // body, B's generation moves on and it misses this Enter; the queued Exit carries goneSide 1, so
  // only A hears it.
  if (e.goneSide != 1 && Live(e.b, e.genB)) Notify(*e.b, *e.a, e.kind);
}

bool PhysicsWorld::Notify(Collider2D& self, Collider2D& other, TriggerEvent::Kind kind) {
  const auto& listeners = self.Listeners(deliveryStamp_);
  // Remembered before any handler runs, so that a collider detached and re-attached by a handler
  // also counts as gone.
  uint32_t gen = self.generation_;
  for (size_t i = 0; i < listeners.size(); ++i) {
    const auto& entry = listeners[i];
    // Checked alive when this round began; a listener destroyed since is still in memory.
    const Component& c = *entry.component;
    // Tested per listener, since an earlier handler in this loop may have disabled or destroyed a
    // later one.
    if (!c.enabled() || c.IsDestroyed()) continue;
    const GameObject& o = c.gameObject();
    if (!o.activeInHierarchy() || o.IsDestroyPending()) continue;
    switch (kind) {
      case TriggerEvent::Enter:
        entry.listener->OnTriggerEnter2D(other);
        break;
      case TriggerEvent::Stay:
        entry.listener->OnTriggerStay2D(other);
        break;
      case TriggerEvent::Exit:
        entry.listener->OnTriggerExit2D(other);
        break;
    }
    // The handler may have taken this collider out: its other listeners hear no more of it.
    if (!Live(&self, gen)) return false;
  }
  return true;
}

bool PhysicsWorld::Accept(const Collider2D* c, const QueryFilter& filter) const {
  if (!c || !c->fixture_) return false;
  const GameObject& o = c->gameObject();
  if (!filter.includeTriggers && c->isTrigger()) return false;
  int layer = o.layer();
  // Layer 3 tests bit value 8. Layers outside 0 to 31 have no bit, so the mask does not exclude
  // them; the range check also avoids an undefined shift.
  if (layer >= 0 && layer < 32 && !(filter.layerMask & (1u << layer))) return false;
  if (!filter.tag.empty() && o.tag() != filter.tag) return false;
  return true;
}

// Sorts only the entries from index from onwards, so results the caller already had stay in front.
// Box2D reports fixtures in the order of its internal tree, not of creation.
void PhysicsWorld::SortById(std::vector<Collider2D*>& results, size_t from) const {
  std::sort(results.begin() + static_cast<std::ptrdiff_t>(from), results.end(),
            [](const Collider2D* x, const Collider2D* y) { return x->id_ < y->id_; });
}

namespace {

template <class Test>
class QueryCollector : public b2QueryCallback {
 public:
  QueryCollector(Test test, std::vector<Collider2D*>& out) : test_(test), out_(out) {}
  bool ReportFixture(b2Fixture* f) override {
    if (test_(f)) out_.push_back(reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
    // True asks Box2D to continue; false would end the query at this fixture.
    return true;
  }

 private:
  Test test_;
  std::vector<Collider2D*>& out_;
};

}  // namespace

int PhysicsWorld::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results,
                                  const QueryFilter& filter) {
  SyncTransforms();
  size_t from = results.size();
  b2Vec2 p(point.x, point.y);
  auto test = [&](b2Fixture* f) {
    return Accept(reinterpret_cast<Collider2D*>(f->GetUserData().pointer), filter) &&
           f->TestPoint(p);
  };
  QueryCollector<decltype(test)> collector(test, results);
  b2AABB box;
  // A box of zero size finds candidates by their bounding boxes; TestPoint then decides on the
  // real shape.
  box.lowerBound = p;
  box.upperBound = p;
  b2_->QueryAABB(&collector, box);
  SortById(results, from);
  return static_cast<int>(results.size() - from);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, const QueryFilter& filter) {
  thread_local std::vector<Collider2D*> found;
  // The buffer keeps its capacity between calls, and emptying it makes front() the match with the
  // lowest id.
  found.clear();
  return OverlapPointAll(point, found, filter) > 0 ? found.front() : nullptr;
}

int PhysicsWorld::OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& results,
                                const QueryFilter& filter) {
  SyncTransforms();
  size_t from = results.size();
  // Written this way round, the test also turns away NaN; a radius of 0 goes through.
  if (!(radius >= 0)) return 0;
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at;
  at.Set(b2Vec2(centre.x, centre.y), 0);
  auto test = [&](b2Fixture* f) {
    if (!Accept(reinterpret_cast<Collider2D*>(f->GetUserData().pointer), filter)) return false;
    const b2Shape* s = f->GetShape();
    for (int i = 0; i < s->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, s, i, at, f->GetBody()->GetTransform())) return true;
    return false;
  };
  QueryCollector<decltype(test)> collector(test, results);
  b2AABB box;
  // The square around the circle lets in too much: with centre (0, 0) and radius 1, a tiny shape
  // at (0.9, 0.9) is a candidate but lies about 1.27 away, so the overlap test drops it.
  box.lowerBound.Set(centre.x - radius, centre.y - radius);
  box.upperBound.Set(centre.x + radius, centre.y + radius);
  b2_->QueryAABB(&collector, box);
  SortById(results, from);
  return static_cast<int>(results.size() - from);
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 centre, float radius, const QueryFilter& filter) {
  thread_local std::vector<Collider2D*> found;
  found.clear();
  return OverlapCircle(centre, radius, found, filter) > 0 ? found.front() : nullptr;
}

}  // namespace eng
