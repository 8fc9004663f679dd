#pragma once
// The 2D physics world of one eng::World: a Box2D world without gravity, stepped once per fixed
// step (FrameHook::FixedStep). Each step: transforms moved by game code are pushed to their
// bodies, Box2D steps, bodies write their poses back, then the trigger contacts buffered during
// the step are delivered (nothing is changed inside a Box2D callback).
//
// Create one at start-up, before the scenes, and destroy it before its World:
//   eng::PhysicsWorld physics(world);   // joins the world as a hook and as a service
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/physics/pointer_set.h"

class b2World;
class b2Body;
class b2Contact;

namespace eng {

class Collider2D;
class Rigidbody2D;

struct QueryFilter {
  uint32_t layerMask = 0xffffffffu;  // bit n: objects of layer n
  std::string_view tag;              // empty: any tag
  bool includeTriggers = true;

  static QueryFilter Tag(std::string_view tag) {
    QueryFilter f;
    f.tag = tag;
    return f;
  }
  static QueryFilter Layers(uint32_t mask) {
    QueryFilter f;
    f.layerMask = mask;
    return f;
  }
  static QueryFilter SolidOnly() {
    QueryFilter f;
    f.includeTriggers = false;
    return f;
  }
};

class PhysicsWorld : public FrameHook {
 public:
  explicit PhysicsWorld(World& world);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  static PhysicsWorld* Of(const World& world) { return world.Service<PhysicsWorld>(); }

  void FixedStep(float dt) override { Step(dt); }
  // One step of dt seconds (the hook calls it; tests may too).
  void Step(float dt);
  // Pushes pending transform and shape changes to the bodies (queries do this themselves).
  void SyncTransforms();

  // Point and circle tests against every collider in the world; results in collider creation
  // order. Include trigger colliders unless the filter says otherwise.
  Collider2D* OverlapPoint(Vec2 point, const QueryFilter& filter = {});
  int OverlapPointAll(Vec2 point, std::vector<Collider2D*>& results,
                      const QueryFilter& filter = {});
  Collider2D* OverlapCircle(Vec2 centre, float radius, const QueryFilter& filter = {});
  int OverlapCircle(Vec2 centre, float radius, std::vector<Collider2D*>& results,
                    const QueryFilter& filter = {});

  World& world() const { return world_; }
  b2World& box2d() const { return *b2_; }
  int velocityIterations = 8;
  int positionIterations = 3;

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  class ContactBuffer;

  struct TriggerEvent {
    enum Kind : uint8_t { Enter, Stay, Exit } kind;
    int8_t goneSide;  // 0: a was disabled, 1: b was; -1 neither
    Collider2D* a;
    Collider2D* b;
    uint32_t genA, genB;
  };

  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  b2Body* CreateBody(int type, Vec2 position, float degrees);
  void DestroyBody(b2Body* body);
  // Runs a change that may end contacts (fixture or body removal): the exits it causes reach the
  // other colliders at once, or after the event being delivered now.
  template <class F>
  void EndingContacts(const void* goneBody, const Collider2D* goneCollider, F&& change);

  void Buffer(TriggerEvent::Kind kind, b2Contact* contact);
  void DeliverAll();
  void Deliver(const TriggerEvent& e);
  // False when self left the world during it.
  bool Notify(Collider2D& self, Collider2D& other, TriggerEvent::Kind kind);
  static bool Live(const Collider2D* c, uint32_t generation);
  bool Accept(const Collider2D* c, const QueryFilter& filter) const;
  void SortById(std::vector<Collider2D*>& results, size_t from) const;

  World& world_;
  std::unique_ptr<b2World> b2_;
  std::unique_ptr<ContactBuffer> contacts_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<TriggerEvent> events_;
  std::vector<TriggerEvent> stays_;
  PointerSet begunThisStep_;
  const void* goneBody_ = nullptr;  // body whose contacts are being ended
  const Collider2D* goneCollider_ = nullptr;
  bool delivering_ = false;
  bool stepping_ = false;
  uint32_t nextColliderId_ = 1;
  uint64_t deliveryStamp_ = 0;  // one per delivery round
};

template <class F>
void PhysicsWorld::EndingContacts(const void* goneBody, const Collider2D* goneCollider,
                                  F&& change) {
  const void* prevBody = goneBody_;
  const Collider2D* prevCollider = goneCollider_;
  goneBody_ = goneBody;
  goneCollider_ = goneCollider;
  size_t before = events_.size();
  change();
  goneBody_ = prevBody;
  goneCollider_ = prevCollider;
  // Outside a delivery the exits go out now, while the gone collider still exists; during one
  // they join the queue being delivered.
  if (!delivering_ && !stepping_ && events_.size() > before) DeliverAll();
}

}  // namespace eng
