/*
 * Checks point and circle overlap queries against a rotated box and two overlapping trigger
 * circles. SetUp builds the shapes through the shared fixture, and the tests query the physics
 * world without stepping it, so the results depend on the queries picking up transform changes
 * themselves. Names are compared in the order the objects were created, so a change in result
 * order fails here too.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"

namespace {

class OverlapQueryTest : public ::testing::Test, public physics_test::PhysicsFixture {
 protected:
  void SetUp() override {
    box_ = world.CreateObject("box");
    box_->transform().SetPosition({2, 0});
    box_->transform().SetLocalRotation(45);
    box_->AddComponent<eng::BoxCollider2D>()->SetSize({2, 1});
    box_->SetLayer(3);
    circle_ = Monster("circle", {-2, 0}, 1.0f);
    unit_ = Monster("unit", {-2.5f, 0}, 0.5f);
    unit_->SetTag("Unit");
  }
  eng::GameObject* box_ = nullptr;
  eng::GameObject* circle_ = nullptr;
  eng::GameObject* unit_ = nullptr;
};

TEST_F(OverlapQueryTest, PointFindsTheShapesHoldingIt) {
  // The box has half extents 1 and 0.5. Point (2.6, 0.6) lies about 0.85 along the long axis, so
  // it is inside. Point (2.9, 0) becomes about (0.64, -0.64) in the box's own axes, beyond the
  // half height of 0.5.
  struct Case {
    eng::Vec2 point;
    std::vector<std::string> names;
  } cases[] = {
      {{2, 0}, {"box"}},         {{2.6f, 0.6f}, {"box"}},  // along the rotated long axis
      {{2.9f, 0}, {}},                                     // outside the rotated box
      {{-2, 0.99f}, {"circle"}}, {{-2.6f, 0}, {"circle", "unit"}}, {{0, 0}, {}},
  };
  for (const auto& c : cases) {
    std::vector<eng::Collider2D*> found;
    physics.OverlapPointAll(c.point, found);
    std::vector<std::string> names;
    for (auto* f : found) names.push_back(f->gameObject().name());
    EXPECT_EQ(names, c.names) << c.point.x << "," << c.point.y;
  }
  EXPECT_EQ(physics.OverlapPoint({-2.6f, 0}, eng::QueryFilter::Tag("Unit"))->gameObject().name(),
            "unit");
  // The mask keeps all layers but 3, the box's own, so nothing is left to find at its centre.
  EXPECT_EQ(physics.OverlapPoint({2, 0}, eng::QueryFilter::Layers(~(1u << 3))), nullptr);
  // Monster makes its circles triggers, and this filter drops triggers.
  EXPECT_EQ(physics.OverlapPoint({-2, 0}, eng::QueryFilter::SolidOnly()), nullptr);
}

TEST_F(OverlapQueryTest, CircleFindsShapesItTouchesAndSeesTransformsMovedThisFrame) {
  std::vector<eng::Collider2D*> found;
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 0.5f, found), 0);
  // The box corner at (0.94, -0.35) is about 1.004 from the origin, so 1.05 just reaches it. The
  // unit's circle ends at x = -2 and stays out.
  EXPECT_EQ(physics.OverlapCircle({0, 0}, 1.05f, found),
            2);  // circle edge at -1, box corner near 0.94
  EXPECT_EQ(found[0]->gameObject().name(), "box");
  EXPECT_EQ(found[1]->gameObject().name(), "circle");

  circle_->transform().SetPosition({10, 10});  // no step yet: the query syncs first
  found.clear();
  EXPECT_EQ(physics.OverlapCircle({10, 10.5f}, 0.1f, found), 1);
  EXPECT_EQ(physics.OverlapCircle({0, 0}, -1, found), 0);
}

TEST_F(OverlapQueryTest, BodyAndColliderShapeTestsAndBounds) {
  auto* rb = circle_->GetComponent<eng::Rigidbody2D>();
  EXPECT_TRUE(rb->OverlapPoint({-2.5f, 0.5f}));
  // This point is about 1.13 from the centre: outside the radius of 1, yet inside the circle's
  // bounding square.
  EXPECT_FALSE(rb->OverlapPoint({-2.8f, 0.8f}));
  box_->transform().SetLocalRotation(0);
  eng::Rect b = box_->GetComponent<eng::BoxCollider2D>()->bounds();
  EXPECT_EQ(b, (eng::Rect{1, -0.5f, 2, 1}));
  box_->transform().SetLocalScale({2, 2});
  b = box_->GetComponent<eng::BoxCollider2D>()->bounds();
  // Scale doubles the 2 x 1 box to 4 x 2 around the unchanged centre (2, 0), which moves the
  // minimum corner to (0, -1).
  EXPECT_EQ(b, (eng::Rect{0, -1, 4, 2}));
  EXPECT_EQ(physics.OverlapPoint({3.9f, 0.9f})->gameObject().name(), "box");
}

}  // namespace
