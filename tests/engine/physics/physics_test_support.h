/*
 * Shared scaffolding for the physics tests. PhysicsFixture owns the world and its physics, builds
 * ready-made trigger objects and advances time in fixed steps. Each object it builds carries a
 * Recorder, which logs trigger callbacks as Call values that tests compare with an expected list.
 * A test can also hook into a callback to change the world in the middle of a step.
 */
#pragma once
// A world with physics and objects that record the trigger calls they receive.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/trigger_listener.h"

namespace physics_test {

struct Call {
  char kind;  // 'E'nter, 'S'tay, 'X'exit
  std::string other;
  // Lets whole vectors of calls be compared in one expectation.
  bool operator==(const Call&) const = default;
};

class Recorder : public eng::Component, public eng::TriggerListener {
 public:
  std::vector<Call> calls;
  std::function<void(char, eng::Collider2D&)> onCall;
  int Count(char kind) const {
    int n = 0;
    for (auto& c : calls) n += c.kind == kind;
    return n;
  }
  void OnTriggerEnter2D(eng::Collider2D& o) override { Record('E', o); }
  void OnTriggerStay2D(eng::Collider2D& o) override { Record('S', o); }
  void OnTriggerExit2D(eng::Collider2D& o) override { Record('X', o); }

 private:
  void Record(char k, eng::Collider2D& o) {
    // The name is stored as a string and logged before the hook runs, so the entry stands even if
    // the hook destroys the other object.
    calls.push_back({k, o.gameObject().name()});
    if (onCall) onCall(k, o);
  }
};

class PhysicsFixture {
 public:
  eng::World world;
  // Declared after world because it is constructed from it; it is also destroyed first.
  eng::PhysicsWorld physics{world};
  static constexpr float kStep = 0.02f;

  // Both this and Bullet make triggers, so their contacts are reported without pushing the bodies
  // apart. Bullet differs in being kinematic, box-shaped and untagged.
  eng::GameObject* Monster(const std::string& name, eng::Vec2 at, float radius = 0.5f) {
    auto* o = world.CreateObject(name);
    o->SetTag("Monster");
    o->transform().SetPosition(at);
    o->AddComponent<eng::Rigidbody2D>();
    auto* c = o->AddComponent<eng::CircleCollider2D>();
    c->SetRadius(radius);
    c->SetTrigger(true);
    o->AddComponent<Recorder>();
    return o;
  }
  eng::GameObject* Bullet(const std::string& name, eng::Vec2 at, eng::Vec2 size = {0.2f, 0.6f}) {
    auto* o = world.CreateObject(name);
    o->transform().SetPosition(at);
    o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    auto* c = o->AddComponent<eng::BoxCollider2D>();
    c->SetSize(size);
    c->SetTrigger(true);
    o->AddComponent<Recorder>();
    return o;
  }
  // The object must have a Recorder, since the pointer is dereferenced unchecked.
  static Recorder& Rec(eng::GameObject* o) { return *o->GetComponent<Recorder>(); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) physics.Step(kStep);
  }
};

}  // namespace physics_test
