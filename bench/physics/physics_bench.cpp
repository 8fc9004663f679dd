// 1,000 monsters (dynamic circle triggers walking to the centre) and 1,000 bullets (kinematic box
// triggers flying out of it, moved by their transforms) for a number of fixed steps, through our
// physics layer and through a bare Box2D world with the same bodies, in the same run. Prints the
// time per step of each, their ratio and the allocations per step once running.
//   bench_physics [steps]      (build it in a release tree)
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/trigger_listener.h"
#include "engine/random/random_stream.h"

namespace {

// Counts every allocation so the steady state can be checked for none.
long long g_allocations = 0;

constexpr int kMonsters = 1000;
constexpr int kBullets = 1000;
constexpr float kStep = 1.0f / 50;
// In one step of 1/50 s a monster walks 1.5 / 50 = 0.03 m and a bullet flies 10 / 50 = 0.2 m.
constexpr float kMonsterSpeed = 1.5f;
constexpr float kBulletSpeed = 10.0f;
constexpr float kMonsterRadius = 0.3f;
constexpr eng::Vec2 kBulletSize{0.1f, 0.3f};

// bullets[i] and bulletDirs[i] belong together: the index alone ties a bullet to its direction,
// here and in both scenes.
struct Start {
  std::vector<eng::Vec2> monsters, bullets, bulletDirs;
};

// The seed is fixed and both scenes are built from one result, so they start from the same places.
// A bullet starts on its own direction line, 0 to 10 m out, and so flies straight away from the
// centre.
Start MakeStart() {
  eng::RandomStream rng(2024, 7);
  Start s;
  for (int i = 0; i < kMonsters; ++i)
    s.monsters.push_back(eng::Vec2::FromAngle(rng.Range(0.0f, 360.0f)) * rng.Range(3.0f, 12.0f));
  for (int i = 0; i < kBullets; ++i) {
    eng::Vec2 d = eng::Vec2::FromAngle(rng.Range(0.0f, 360.0f));
    s.bulletDirs.push_back(d);
    s.bullets.push_back(d * rng.Range(0.0f, 10.0f));
  }
  return s;
}

// The same game rules on both sides: monsters walk to the centre and come back out at the ring
// when they reach the train's inner turn (3 m); bullets fly out and start again near the centre.
eng::Vec2 MonsterVelocity(eng::Vec2 p) { return (eng::Vec2{} - p).Normalized() * kMonsterSpeed; }
// Compares squares (3 m squared is 9), which needs no root. Both scenes test this before
// MonsterVelocity, which therefore gets a point at least 3 m out and not the centre, where there
// is no direction to normalize.
bool MonsterArrived(eng::Vec2 p) { return p.SqrLength() < 9.0f; }
// The place depends only on the monster's index and its round, so both scenes use the same
// sequence: monster 2 in round 1 gets 274 + 29 = 303 degrees, 12 m out.
eng::Vec2 Respawn(int i, int round) {
  return eng::Vec2::FromAngle(float(i * 137 + round * 29)) * 12.0f;
}
// Past 12 m (144 squared) the bullet starts again 2 m out on the same line. At 0.2 m a step those
// 10 m take about 50 steps.
eng::Vec2 BulletNext(eng::Vec2 p, eng::Vec2 dir) {
  eng::Vec2 n = p + dir * (kBulletSpeed * kStep);
  return n.SqrLength() > 144 ? dir * 2.0f : n;
}

struct Counts {
  long long enter = 0, stay = 0, exit = 0;
};

// --- through our layer ---

class Counter : public eng::Component, public eng::TriggerListener {
 public:
  Counts* counts = nullptr;
  void OnTriggerEnter2D(eng::Collider2D&) override { ++counts->enter; }
  void OnTriggerStay2D(eng::Collider2D&) override { ++counts->stay; }
  void OnTriggerExit2D(eng::Collider2D&) override { ++counts->exit; }
};

class LayerScene {
 public:
  explicit LayerScene(const Start& s) {
    for (int i = 0; i < kMonsters; ++i) {
      auto* o = world_.CreateObject("monster");
      o->SetTag("Monster");
      o->transform().SetPosition(s.monsters[i]);
      monsters_.push_back(o->AddComponent<eng::Rigidbody2D>());
      auto* c = o->AddComponent<eng::CircleCollider2D>();
      c->SetRadius(kMonsterRadius);
      c->SetTrigger(true);
      // All Counters write into this scene's own counts, so the scene must stay at its address
      // once built.
      o->AddComponent<Counter>()->counts = &counts;
    }
    for (int i = 0; i < kBullets; ++i) {
      auto* o = world_.CreateObject("bullet");
      o->transform().SetPosition(s.bullets[i]);
      o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
      auto* c = o->AddComponent<eng::BoxCollider2D>();
      c->SetSize(kBulletSize);
      c->SetTrigger(true);
      o->AddComponent<Counter>()->counts = &counts;
      bullets_.push_back(&o->transform());
    }
    dirs_ = s.bulletDirs;
    rounds_.assign(kMonsters, 0);
  }
  void Step() {
    for (int i = 0; i < kMonsters; ++i) {
      eng::Rigidbody2D* rb = monsters_[i];
      eng::Transform& t = rb->transform();
      eng::Vec2 p = t.position();
      // p is assigned inside the call so that the velocity below is aimed from the new place and
      // not from the old one. The round is raised first, so the first respawn is round 1.
      if (MonsterArrived(p)) t.SetPosition(p = Respawn(i, ++rounds_[i]));
      rb->SetVelocity(MonsterVelocity(p));
    }
    for (int i = 0; i < kBullets; ++i)
      bullets_[i]->SetPosition(BulletNext(bullets_[i]->position(), dirs_[i]));
    physics_.Step(kStep);
  }
  Counts counts;

 private:
  // Must stay declared before physics_, which is built from it: members are built in this order
  // and destroyed in reverse.
  eng::World world_;
  eng::PhysicsWorld physics_{world_};
  std::vector<eng::Rigidbody2D*> monsters_;
  std::vector<eng::Transform*> bullets_;
  std::vector<eng::Vec2> dirs_;
  std::vector<int> rounds_;
};

// --- bare Box2D ---

class BareListener : public b2ContactListener {
 public:
  Counts* counts = nullptr;
  // Box2D reports a pair once, while the other scene has a Counter on each object, hence two per
  // contact.
  void BeginContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) counts->enter += 2;
  }
  void EndContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) counts->exit += 2;
  }
};

class BareScene {
 public:
  explicit BareScene(const Start& s) : world_(b2Vec2(0, 0)) {
    // The bullets are moved by SetTransform and have no velocity, so Box2D would take them for
    // resting bodies and put them to sleep.
    world_.SetAllowSleeping(false);
    listener_.counts = &counts;
    world_.SetContactListener(&listener_);
    b2CircleShape circle;
    circle.m_radius = kMonsterRadius;
    b2PolygonShape box;
    // SetAsBox takes half sizes: 0.05 by 0.15 for a box of 0.1 by 0.3.
    box.SetAsBox(kBulletSize.x / 2, kBulletSize.y / 2);
    for (int i = 0; i < kMonsters; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position.Set(s.monsters[i].x, s.monsters[i].y);
      b2Body* b = world_.CreateBody(&def);
      b2FixtureDef fd;
      // CreateFixture clones the shape, so one circle on the stack serves all monsters.
      fd.shape = &circle;
      fd.isSensor = true;
      fd.density = 1;
      b->CreateFixture(&fd);
      monsters_.push_back(b);
    }
    for (int i = 0; i < kBullets; ++i) {
      b2BodyDef def;
      // Box2D makes no contact between two bodies unless one is dynamic, so bullets meet monsters
      // but not each other.
      def.type = b2_kinematicBody;
      def.position.Set(s.bullets[i].x, s.bullets[i].y);
      b2Body* b = world_.CreateBody(&def);
      b2FixtureDef fd;
      fd.shape = &box;
      fd.isSensor = true;
      b->CreateFixture(&fd);
      bullets_.push_back(b);
    }
    dirs_ = s.bulletDirs;
    rounds_.assign(kMonsters, 0);
  }
  void Step() {
    for (int i = 0; i < kMonsters; ++i) {
      b2Body* b = monsters_[i];
      eng::Vec2 p{b->GetPosition().x, b->GetPosition().y};
      if (MonsterArrived(p)) {
        p = Respawn(i, ++rounds_[i]);
        b->SetTransform(b2Vec2(p.x, p.y), 0);
      }
      eng::Vec2 v = MonsterVelocity(p);
      b->SetLinearVelocity(b2Vec2(v.x, v.y));
    }
    for (int i = 0; i < kBullets; ++i) {
      b2Body* b = bullets_[i];
      eng::Vec2 n = BulletNext({b->GetPosition().x, b->GetPosition().y}, dirs_[i]);
      b->SetTransform(b2Vec2(n.x, n.y), 0);
    }
    world_.Step(kStep, 8, 3);
    // Box2D has no callback for a lasting contact, so the list is walked after the step, and that
    // walk is part of the bare time. The list also holds pairs whose bounding boxes merely
    // overlap; IsTouching drops those. A contact that began in this step counts here as well as in
    // enter.
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext())
      if (c->IsTouching() && (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()))
        counts.stay += 2;
  }
  Counts counts;

 private:
  b2World world_;
  BareListener listener_;
  std::vector<b2Body*> monsters_, bullets_;
  std::vector<eng::Vec2> dirs_;
  std::vector<int> rounds_;
};

struct Timing {
  double microsPerStep;
  double allocationsPerStep;
};

// This thread's CPU time: time the machine gave to other work does not count.
double CpuMicros() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

// A template because the two scenes share no base class, just a Step(). steps must be above zero.
// The allocation figure is an average: 3 allocations in 20 steps give 0.15.
template <class Scene>
Timing Measure(Scene& scene, int steps) {
  long long before = g_allocations;
  double t0 = CpuMicros();
  for (int i = 0; i < steps; ++i) scene.Step();
  double t1 = CpuMicros();
  return {(t1 - t0) / steps, double(g_allocations - before) / steps};
}

}  // namespace

// Every plain form of new and delete, so that they pair up (sanitizers check).
namespace {
void* CountedAlloc(std::size_t n) {
  ++g_allocations;
  // malloc(0) may return null, which the throwing forms below would take for a lack of memory, so
  // a zero size asks for one byte.
  return std::malloc(n ? n : 1);
}
}  // namespace
void* operator new(std::size_t n) {
  if (void* p = CountedAlloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = CountedAlloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

int main(int argc, char** argv) {
  // Text that is no number reads as 0 and is raised to 1, so at least one round runs and the
  // medians have a value to pick.
  int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
  Start start = MakeStart();
  LayerScene layer(start);
  BareScene bare(start);
  // Warm up: contacts, proxies and our buffers reach their working sizes.
  for (int i = 0; i < 300; ++i) {
    // 300 steps are 6 s of game time: enough for a monster to walk the 9 m from the ring to the
    // inner turn at 0.03 m a step, and for bullets to start again several times.
    layer.Step();
    bare.Step();
  }
  // Short alternating rounds so both sides see the same machine load; the medians resist the
  // noise of a busy machine.
  constexpr int kRound = 20;
  std::vector<double> layerTimes, bareTimes, ratios;
  double layerAllocs = 0, bareAllocs = 0;
  // Whole rounds only: 50 steps asked for give three rounds, 60 steps a side.
  for (int done = 0; done < steps; done += kRound) {
    Timing l = Measure(layer, kRound);
    Timing b = Measure(bare, kRound);
    layerTimes.push_back(l.microsPerStep);
    bareTimes.push_back(b.microsPerStep);
    // The ratio is taken within a round, whose two halves ran right after each other, and not from
    // the two final medians.
    ratios.push_back(l.microsPerStep / b.microsPerStep);
    // The worst round is kept, not the median, so that a single allocating round shows. The
    // vectors here grow outside Measure and do not count.
    layerAllocs = std::max(layerAllocs, l.allocationsPerStep);
    bareAllocs = std::max(bareAllocs, b.allocationsPerStep);
  }
  // Takes a copy, since sorting reorders it. An even count gives the upper middle value: index 50
  // of 100. An empty vector is not allowed.
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::printf("physics: %d monsters, %d bullets, %d steps in rounds of %d\n", kMonsters, kBullets,
              steps, kRound);
#ifndef NDEBUG
  std::printf("  note: a debug build; only a release build's times mean anything\n");
#endif
  std::printf("  (thread CPU time, median of rounds)\n");
  // The contact counts run from the first warm-up step; both sides have made the same number of
  // steps, so they can be compared.
  std::printf(
      "  our layer  : %8.1f us/step, at most %.2f allocations/step (enter %lld, stay %lld, exit "
      "%lld)\n",
      median(layerTimes), layerAllocs, layer.counts.enter, layer.counts.stay, layer.counts.exit);
  std::printf(
      "  bare Box2D : %8.1f us/step, at most %.2f allocations/step (enter %lld, stay %lld, exit "
      "%lld)\n",
      median(bareTimes), bareAllocs, bare.counts.enter, bare.counts.stay, bare.counts.exit);
  std::printf(
      "  ratio      : %.2fx median of rounds (goal: at most 1.20x, no allocation per step)\n",
      median(ratios));
  return 0;
}
