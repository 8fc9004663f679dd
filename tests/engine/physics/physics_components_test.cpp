/*
 * Checks that physics components can be built from JSON templates and that faulty fields are
 * refused. SetUp registers the component types, then each test passes a document to the
 * instantiator and reads either the resulting components or the error text. The documents name no
 * assets, so a provider that finds nothing is enough.
 */
#include "engine/physics/physics_components.h"

#include <gtest/gtest.h>

#include "engine/templates/template_instantiator.h"
#include "physics_test_support.h"

namespace {

using nlohmann::json;

class NoAssets : public eng::AssetProvider {
 public:
  std::shared_ptr<const nlohmann::json> FindTemplate(std::string_view) override { return nullptr; }
  std::shared_ptr<void> FindAsset(std::type_index, std::string_view) override { return nullptr; }
};

class PhysicsComponentsTest : public ::testing::Test, public physics_test::PhysicsFixture {
 protected:
  // Runs before each test in the fixture, so registration has to tolerate being repeated within
  // one process.
  void SetUp() override { eng::RegisterPhysicsComponents(); }
  NoAssets assets;
  // Must stay below assets, because members are built in declaration order and this one takes
  // assets in its constructor. The world comes from a base class and already exists by then.
  eng::TemplateInstantiator instantiator{world, assets};
};

TEST_F(PhysicsComponentsTest, TemplateFieldsReachTheComponents) {
  json doc = json::parse(R"({"root": {"name": "monster", "tag": "Monster", "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 3, "linearDrag": 0.5, "freezeRotation": true},
      {"type": "CircleCollider2D", "radius": 0.4, "offset": [0, 0.1], "isTrigger": true},
      {"type": "BoxCollider2D", "size": [1, 2]}]}})");
  instantiator.logErrors = false;
  auto result = instantiator.InstantiateDocument(doc, "test/monster.json", nullptr);
  ASSERT_TRUE(result) << result.ErrorText();
  auto* rb = result.root->GetComponent<eng::Rigidbody2D>();
  EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Kinematic);
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_EQ(rb->linearDrag(), 0.5f);
  EXPECT_TRUE(rb->freezeRotation());
  auto* circle = result.root->GetComponent<eng::CircleCollider2D>();
  EXPECT_EQ(circle->radius(), 0.4f);
  EXPECT_EQ(circle->offset(), (eng::Vec2{0, 0.1f}));
  EXPECT_TRUE(circle->isTrigger());
  // The collider finds the body on its own object, although the template never links the two.
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  EXPECT_EQ(result.root->GetComponent<eng::BoxCollider2D>()->size(), (eng::Vec2{1, 2}));
}

TEST_F(PhysicsComponentsTest, BadFieldsAreRefusedWithTheirNames) {
  // The needle is the text an author would search for: the rejected value for an unknown enum
  // name, otherwise the field name. The misspelled "sise" shows that unknown keys are errors and
  // are not skipped.
  struct Case {
    const char* component;
    const char* needle;
  } cases[] = {
      {R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "Floating"},
      {R"({"type": "CircleCollider2D", "radius": -1})", "radius"},
      {R"({"type": "BoxCollider2D", "size": "big"})", "size"},
      {R"({"type": "BoxCollider2D", "sise": [1, 1]})", "sise"},
  };
  // Failures are expected here and are read from the result, so logging them is turned off.
  instantiator.logErrors = false;
  for (const auto& c : cases) {
    // json::array keeps the single component a list; the nested pairs around it become objects.
    json doc = {{"root", {{"name", "x"}, {"components", json::array({json::parse(c.component)})}}}};
    auto result = instantiator.InstantiateDocument(doc, "test/x.json", nullptr);
    EXPECT_FALSE(result) << c.component;
    EXPECT_NE(result.ErrorText().find(c.needle), std::string::npos) << result.ErrorText();
  }
}

}  // namespace
