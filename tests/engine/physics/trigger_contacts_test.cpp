#include <gtest/gtest.h>
#include <ostream>

#include "physics_test_support.h"

namespace {

using physics_test::Call;
using physics_test::PhysicsFixture;

class TriggerContactsTest : public ::testing::Test, public PhysicsFixture {};

TEST_F(TriggerContactsTest, PairReportsEnterOnceStayEachLaterStepAndExitOnce) {
  auto* monster = Monster("m", {-5, 0});
  auto* bullet = Bullet("b", {0, 0});
  Steps(2);
  EXPECT_TRUE(Rec(monster).calls.empty());

  monster->transform().SetPosition({0.3f, 0});  // moved by game code between steps
  Steps(1);
  EXPECT_EQ(Rec(monster).calls, (std::vector<Call>{{'E', "b"}}));
  EXPECT_EQ(Rec(bullet).calls, (std::vector<Call>{{'E', "m"}}));

  Steps(4);
  EXPECT_EQ(Rec(monster).Count('S'), 4);
  EXPECT_EQ(Rec(bullet).Count('S'), 4);

  bullet->transform().SetPosition({8, 0});
  Steps(3);
  std::vector<Call> expected{{'E', "b"}, {'S', "b"}, {'S', "b"},
                             {'S', "b"}, {'S', "b"}, {'X', "b"}};
  EXPECT_EQ(Rec(monster).calls, expected);
  EXPECT_EQ(Rec(bullet).Count('X'), 1);
  EXPECT_EQ(Rec(bullet).calls.size(), 6u);
}

TEST_F(TriggerContactsTest, MovingByVelocityIntoATriggerBeginsTheContact) {
  auto* monster = Monster("m", {-2, 0}, 0.25f);
  monster->GetComponent<eng::Rigidbody2D>()->SetVelocity({5, 0});  // 0.1 m per step
  auto* bullet = Bullet("b", {0, 0});
  int stepOfEnter = -1;
  for (int i = 0; i < 40 && stepOfEnter < 0; ++i) {
    Steps(1);
    if (Rec(bullet).Count('E') == 1) stepOfEnter = i;
  }
  // The circle's edge reaches the box's edge (x = -0.1) after 1.65 m, in step 17; Box2D sees it
  // at the start of the next step.
  EXPECT_GE(stepOfEnter, 16);
  EXPECT_LE(stepOfEnter, 18);
}

TEST_F(TriggerContactsTest, SolidBodiesWithoutTriggerReportNothing) {
  auto* a = Monster("a", {0, 0});
  auto* b = Monster("b", {0.5f, 0});
  a->GetComponent<eng::CircleCollider2D>()->SetTrigger(false);
  b->GetComponent<eng::CircleCollider2D>()->SetTrigger(false);
  Steps(3);
  EXPECT_TRUE(Rec(a).calls.empty());
  // They pushed each other apart instead.
  EXPECT_GT(eng::Vec2::Distance(a->transform().position(), b->transform().position()), 0.5f);
}

// An object destroyed while inside a contact hears nothing further; the survivor gets its exit.
struct DestroyCase {
  const char* name;
  bool immediate;
};
// A case prints as what it is in test listings and failures.
inline void PrintTo(const DestroyCase& c, std::ostream* os) { *os << c.name; }

class DestroyInsideContactTest : public TriggerContactsTest,
                                 public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(DestroyInsideContactTest, DestroyedSideHearsNothingFurther) {
  auto* monster = Monster("m", {0, 0});
  auto* bullet = Bullet("b", {0, 0});
  auto* bulletRec = &Rec(bullet);
  bulletRec->onCall = [&](char kind, eng::Collider2D&) {
    if (kind != 'E') return;
    if (GetParam().immediate)
      world.DestroyImmediate(bullet);
    else
      world.Destroy(bullet);
  };
  Steps(3);
  EXPECT_EQ(bulletRec->calls, (std::vector<Call>{{'E', "m"}}));
  if (!GetParam().immediate) {
    // Still pending: the monster hears no stay from a dying bullet, and its exit at the end of
    // the frame.
    EXPECT_EQ(Rec(monster).calls, (std::vector<Call>{{'E', "b"}}));
    world.FlushDestroyed();
  }
  EXPECT_EQ(Rec(monster).calls, (std::vector<Call>{{'E', "b"}, {'X', "b"}}));
  world.FlushDestroyed();
  Steps(3);
  EXPECT_EQ(Rec(monster).calls.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Modes, DestroyInsideContactTest,
                         ::testing::Values(DestroyCase{"EndOfFrame", false},
                                           DestroyCase{"Immediate", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactsTest, TwoMonstersDestroyingEachOtherInOneStepIsSafe) {
  auto* a = Monster("a", {0, 0});
  auto* b = Bullet("b1", {0, 0});
  auto* c = Bullet("b2", {0.1f, 0});
  auto* recB = &Rec(b);
  auto* recC = &Rec(c);
  int hits = 0;
  Rec(a).onCall = [&](char kind, eng::Collider2D& other) {
    ++hits;
    world.DestroyImmediate(&other.gameObject());
    world.DestroyImmediate(a);
  };
  Steps(2);
  EXPECT_EQ(hits, 1);
  // Whichever bullet the monster met first went with it; the other heard its enter and exit.
  EXPECT_EQ(recB->Count('S') + recC->Count('S'), 0);
  EXPECT_EQ(recB->Count('X') + recC->Count('X'), 1);
  world.FlushDestroyed();
  Steps(1);
}

TEST_F(TriggerContactsTest, DisablingAColliderWhileTouchingDeliversTheExitAtOnce) {
  auto* monster = Monster("m", {0, 0});
  auto* bullet = Bullet("b", {0, 0});
  Steps(2);
  auto* box = bullet->GetComponent<eng::BoxCollider2D>();
  box->SetEnabled(false);
  EXPECT_EQ(Rec(monster).calls, (std::vector<Call>{{'E', "b"}, {'S', "b"}, {'X', "b"}}));
  Steps(2);
  EXPECT_EQ(Rec(monster).calls.size(), 3u);

  box->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Rec(monster).calls.back(), (Call{'E', "b"}));

  bullet->SetActive(false);
  EXPECT_EQ(Rec(monster).calls.back(), (Call{'X', "b"}));
  bullet->GetComponent<eng::Rigidbody2D>()->SetEnabled(false);
  bullet->SetActive(true);  // collider without its body: a static body of its own
  Steps(2);
  EXPECT_EQ(Rec(monster).Count('E'), 3);
}

TEST_F(TriggerContactsTest, NotSimulatedBodyEndsItsContactsForBothSides) {
  auto* monster = Monster("m", {0, 0});
  auto* bullet = Bullet("b", {0, 0});
  Steps(2);
  monster->GetComponent<eng::Rigidbody2D>()->SetSimulated(false);
  EXPECT_EQ(Rec(monster).calls.back(), (Call{'X', "b"}));
  EXPECT_EQ(Rec(bullet).calls.back(), (Call{'X', "m"}));
  Steps(2);
  EXPECT_EQ(Rec(monster).calls.size(), 3u);
  monster->GetComponent<eng::Rigidbody2D>()->SetSimulated(true);
  Steps(1);
  EXPECT_EQ(Rec(monster).calls.back(), (Call{'E', "b"}));
}

TEST_F(TriggerContactsTest, ChildColliderMovesWithTheParentBodyAndReportsToBothObjects) {
  // The monster's rigid body on the entity, its tagged collider on a child.
  auto* monster = world.CreateObject("monster");
  monster->transform().SetPosition({-3, 0});
  auto* rb = monster->AddComponent<eng::Rigidbody2D>();
  monster->AddComponent<physics_test::Recorder>();
  auto* hit = world.CreateObject("hit", monster);
  hit->SetTag("Monster");
  hit->transform().SetLocalPosition({0, 1});
  hit->AddComponent<eng::CircleCollider2D>()->SetTrigger(true);
  hit->AddComponent<physics_test::Recorder>();
  EXPECT_EQ(hit->GetComponent<eng::CircleCollider2D>()->attachedRigidbody(), rb);

  auto* bullet = Bullet("b", {0, 1});
  rb->SetVelocity({0, 0});
  monster->transform().SetPosition({0, 0});
  Steps(2);
  EXPECT_EQ(Rec(bullet).calls.front(), (Call{'E', "hit"}));
  EXPECT_EQ(Rec(hit).Count('E'), 1);
  EXPECT_EQ(Rec(monster).Count('E'), 1);

  // The body carries the child along.
  rb->SetVelocity({10, 0});
  Steps(5);
  EXPECT_NEAR(hit->transform().position().x, 1.0f, 1e-4f);
  EXPECT_EQ(Rec(bullet).calls.back().kind, 'X');
}

TEST_F(TriggerContactsTest, ResizingATouchingColliderKeepsTheContact) {
  auto* monster = Monster("m", {0, 0}, 0.3f);
  auto* beam = Bullet("beam", {0, 0.5f}, {0.2f, 1.0f});
  Steps(2);
  // Grow the radius and stretch the beam by its scale, as beams do every frame.
  monster->GetComponent<eng::CircleCollider2D>()->SetRadius(0.6f);
  for (int i = 0; i < 5; ++i) {
    beam->transform().SetLocalScale({1, 1.0f + 0.5f * i});
    Steps(1);
  }
  EXPECT_EQ(Rec(monster).Count('E'), 1);
  EXPECT_EQ(Rec(monster).Count('X'), 0);
  EXPECT_EQ(Rec(monster).Count('S'), 6);

  // A far monster is reached only because the beam got longer.
  auto* far = Monster("far", {0, 1.9f}, 0.1f);
  Steps(2);
  EXPECT_EQ(Rec(far).Count('E'), 1);
}

TEST_F(TriggerContactsTest, ListenerAddedLaterAndDisabledListenersAreRespected) {
  auto* monster = Monster("m", {0, 0});
  auto* bullet = Bullet("b", {0, 0});
  Steps(2);
  auto* late = monster->AddComponent<physics_test::Recorder>();
  Rec(monster).SetEnabled(false);
  Steps(1);
  EXPECT_EQ(late->calls, (std::vector<Call>{{'S', "b"}}));
  EXPECT_EQ(Rec(monster).calls.size(), 2u);
  world.Destroy(late);
  world.FlushDestroyed();
  Steps(1);
  EXPECT_EQ(Rec(bullet).Count('S'), 3);
}

}  // namespace
