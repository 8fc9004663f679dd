/*
 * Checks how rigid bodies and colliders move with their transforms, first by stepping the physics
 * directly through a shared fixture, then through the frame loop. Velocities are set, a known
 * number of steps is run and the resulting position is compared with velocity times time. Other
 * tests change the order in which bodies, colliders and the physics world come and go, since the
 * components must cope with each order.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/frame_loop.h"
#include "physics_test_support.h"

namespace {

class BodyMotionTest : public ::testing::Test, public physics_test::PhysicsFixture {};

TEST_F(BodyMotionTest, VelocityMovesTheTransformByVelocityTimesStep) {
  auto* o = Monster("m", {1, 2});
  auto* rb = o->GetComponent<eng::Rigidbody2D>();
  rb->SetVelocity({3, -1});
  eng::Vec2 prev = o->transform().position();
  for (int i = 0; i < 5; ++i) {
    Steps(1);
    eng::Vec2 now = o->transform().position();
    EXPECT_NEAR(now.x - prev.x, 3 * kStep, 1e-5f);
    EXPECT_NEAR(now.y - prev.y, -1 * kStep, 1e-5f);
    prev = now;
  }
  EXPECT_NEAR(rb->velocity().x, 3, 1e-5f);
}

TEST_F(BodyMotionTest, VelocitySetBeforeTheBodyExistsIsKept) {
  auto* o = world.CreateObject("m");
  // While the object is inactive its body has not been created, so the velocity must be stored and
  // applied on activation. Ten steps of 0.02 s at speed 2 give 0.4.
  o->SetActive(false);
  auto* rb = o->AddComponent<eng::Rigidbody2D>();
  rb->SetVelocity({0, 2});
  o->SetActive(true);
  Steps(10);
  EXPECT_NEAR(o->transform().position().y, 0.4f, 1e-4f);
}

TEST_F(BodyMotionTest, ForceActsOverOneStepWithTheBodysMassAndImpulseAtOnce) {
  auto* o = Monster("m", {0, 0}, 2.0f);  // shape area must not change the mass
  auto* rb = o->GetComponent<eng::Rigidbody2D>();
  rb->SetMass(2);
  // A force of 4 on a mass of 2 accelerates by 2, so one step of 0.02 s adds 0.04 to the velocity.
  // The second step adds nothing, because the force is used up by the first.
  rb->AddForce({4, 0});
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 4 / 2.0f * kStep, 1e-5f);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, 4 / 2.0f * kStep, 1e-5f);  // forces do not carry over
  // An impulse changes the velocity without waiting for a step: 6 divided by the mass of 2 gives
  // 3.
  rb->AddForce({0, 6}, eng::ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().y, 3, 1e-5f);
}

TEST_F(BodyMotionTest, LinearDragSlowsAndStaticOrKinematicIgnoreForces) {
  auto* o = Monster("m", {0, 0});
  auto* rb = o->GetComponent<eng::Rigidbody2D>();
  rb->SetLinearDrag(5);
  rb->SetVelocity({1, 0});
  // Ten steps last 0.2 s. Exponential decay at rate 5 would leave about 0.37 of the speed, so the
  // bound of 0.5 leaves room for the solver's approximation.
  Steps(10);
  EXPECT_LT(rb->velocity().x, 0.5f);

  auto* k = Bullet("k", {5, 5});
  auto* krb = k->GetComponent<eng::Rigidbody2D>();
  krb->AddForce({100, 0});
  Steps(1);
  EXPECT_EQ(k->transform().position(), (eng::Vec2{5, 5}));
}

TEST_F(BodyMotionTest, ParentedBodyWritesWorldPositionIntoItsLocalSpace) {
  auto* parent = world.CreateObject("parent");
  parent->transform().SetPosition({10, 0});
  parent->transform().SetLocalRotation(90);
  auto* o = Monster("m", {0, 0});
  // Passing true keeps the world position at (0, 0), which is (0, 10) in the turned parent's
  // space. Moving 0.2 along world x must change the local position to (0, 9.8); writing world
  // coordinates straight into the local position would put the object elsewhere.
  o->SetParent(parent, true);
  o->GetComponent<eng::Rigidbody2D>()->SetVelocity({1, 0});
  Steps(10);
  EXPECT_NEAR(o->transform().position().x, 0.2f, 1e-4f);
  EXPECT_NEAR(o->transform().position().y, 0.0f, 1e-4f);
}

TEST_F(BodyMotionTest, BodyAddedOrRemovedAfterItsColliderTakesOrReleasesIt) {
  auto* o = world.CreateObject("o");
  auto* c = o->AddComponent<eng::CircleCollider2D>();
  c->SetTrigger(true);
  EXPECT_EQ(c->attachedRigidbody(), nullptr);  // on a static body of its own
  auto* rb = o->AddComponent<eng::Rigidbody2D>();
  // The collider was made first, on a static body of its own, and must move over to the new body.
  // Five steps at speed 1 then carry the object 0.1.
  EXPECT_EQ(c->attachedRigidbody(), rb);
  rb->SetVelocity({1, 0});
  Steps(5);
  EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-5f);

  world.Destroy(rb);
  // Destroy is deferred, so the flush carries it out now, without running a frame. The collider
  // must then stand on its own again, and the old velocity must no longer move the object.
  world.FlushDestroyed();
  EXPECT_EQ(c->attachedRigidbody(), nullptr);
  Steps(5);
  EXPECT_NEAR(o->transform().position().x, 0.1f, 1e-5f);
  // Still in the world: a monster walking in meets it.
  auto* m = Monster("m", {0.1f, 0});
  Steps(1);
  EXPECT_EQ(Rec(m).calls, (std::vector<physics_test::Call>{{'E', "o"}}));
}

TEST_F(BodyMotionTest, ColliderWithoutBodyFollowsItsTransform) {
  auto* m = Monster("m", {0, 0});
  auto* shot = world.CreateObject("shot");
  shot->transform().SetPosition({5, 0});
  shot->AddComponent<eng::BoxCollider2D>()->SetTrigger(true);
  Steps(1);
  EXPECT_TRUE(Rec(m).calls.empty());
  // The move happens between steps, with no call to the collider. The next step has to pick up the
  // new transform, bring the box from out of reach into overlap and report one enter.
  shot->transform().SetPosition({0.2f, 0});
  Steps(1);
  EXPECT_EQ(Rec(m).Count('E'), 1);
}

TEST_F(BodyMotionTest, ComponentsOutlivingThePhysicsWorldAreSafe) {
  auto world2 = std::make_unique<eng::World>();
  auto physics2 = std::make_unique<eng::PhysicsWorld>(*world2);
  auto* o = world2->CreateObject("o");
  o->AddComponent<eng::Rigidbody2D>();
  o->AddComponent<eng::CircleCollider2D>();
  // The physics world goes first while the body and collider still exist. Disabling the object,
  // setting a velocity and tearing down the world must not reach into it afterwards. There is no
  // value to compare; the test passes if these calls complete.
  physics2.reset();
  o->SetActive(false);
  o->GetComponent<eng::Rigidbody2D>()->SetVelocity({1, 1});
  world2.reset();
}

TEST_F(BodyMotionTest, ColliderWithoutPhysicsWorldWarnsAndStaysInert) {
  // The fixture's physics belongs to another world, so this one has none and the collider gets no
  // Box2D fixture.
  eng::World bare;
  auto* o = bare.CreateObject("o");
  auto* c = o->AddComponent<eng::CircleCollider2D>();
  EXPECT_EQ(c->box2dFixture(), nullptr);
  EXPECT_TRUE(c->OverlapPoint({0, 0}));  // shape tests need no world
}

}  // namespace

namespace {

// Walks right in each fixed step, as monsters do.
class Walker : public eng::Component {
 public:
  float speed = 2;
  int steps = 0;

 protected:
  // Sets the velocity anew in every fixed step, so the distance covered also shows that this hook
  // runs before the physics step: if it ran after, the first step would go by without motion.
  void FixedUpdate(float) override {
    ++steps;
    gameObject().GetComponent<eng::Rigidbody2D>()->SetVelocity({speed, 0});
  }
};

TEST(PhysicsFrameTest, TheFrameLoopStepsThePhysicsAfterFixedUpdate) {
  eng::World world;
  eng::PhysicsWorld physics(world);
  eng::VirtualClock clock;
  eng::FrameLoop loop(world, clock);
  auto* o = world.CreateObject("walker");
  o->AddComponent<eng::Rigidbody2D>();
  // As a trigger the walker passes through the wall at x = 1.5 and is not stopped by it, yet the
  // contact is still reported.
  o->AddComponent<eng::CircleCollider2D>()->SetTrigger(true);
  auto* walker = o->AddComponent<Walker>();
  auto* wall = world.CreateObject("wall");
  wall->transform().SetPosition({1.5f, 0});
  wall->AddComponent<eng::BoxCollider2D>()->SetSize({0.2f, 4});
  auto* rec = o->AddComponent<physics_test::Recorder>();
  // The clock has not moved yet, so this tick runs no fixed step and the 50 ticks below account
  // for the whole count.
  loop.Tick();
  for (int i = 0; i < 50; ++i) {
    clock.Advance(0.02);
    loop.Tick();
  }
  EXPECT_EQ(walker->steps, 50);
  // 50 steps of 0.02 s at speed 2 cover 2.0 units.
  EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-3f);
  ASSERT_FALSE(rec->calls.empty());
  EXPECT_EQ(rec->calls.front(), (physics_test::Call{'E', "wall"}));

  world.time().timeScale = 0;  // paused: no steps, no motion
  for (int i = 0; i < 10; ++i) {
    clock.Advance(0.02);
    loop.Tick();
  }
  EXPECT_EQ(walker->steps, 50);
  EXPECT_NEAR(o->transform().position().x, 2.0f, 1e-3f);
}

}  // namespace
