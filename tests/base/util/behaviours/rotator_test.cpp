/*
 * Checks that a Rotator built from a JSON template adds its speed to the rotation once per update,
 * and that a speed of the wrong type makes the instantiation fail. Both tests register the
 * behaviour components before they instantiate, since the template names the component by its type
 * string.
 */
#include "base/util/behaviours/rotator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/util/behaviours/scene_behaviours.h"
#include "engine/core/world.h"
#include "engine/templates/template_instantiator.h"

namespace Ombrel {
namespace {

TEST(RotatorTest, TurnsByTheSameStepEveryFrameWhateverItsLength) {
  eng::World world;
  world.CreateScene("Main");
  RegisterSceneBehaviourComponents();
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator instantiator(world, assets);
  nlohmann::json doc = {
      {"root",
       {{"name", "Fan"},
        {"transform", {{"rotation", 10}}},
        {"components", {{{"type", "Rotator"}, {"rotationSpeed", {0, 0, 2.5}}}}}}}};
  auto result = instantiator.InstantiateDocument(doc, "Assets/GameMain/Test/Fan.json", nullptr);
  ASSERT_TRUE(result) << result.ErrorText();
  Rotator* rotator = result.root->GetComponent<Rotator>();
  ASSERT_NE(rotator, nullptr);
  EXPECT_EQ(rotator->rotationSpeed, Vector3(0, 0, 2.5f));
  world.RunUpdate(0.016f);
  world.RunUpdate(0.5f);
  world.RunUpdate(0.0f);  // paused frames turn too
  // The frame lengths 0.016, 0.5 and 0 play no part: 10 from the template + 3 updates x 2.5 =
  // 17.5.
  EXPECT_FLOAT_EQ(result.root->transform().localRotation(), 17.5f);
}

TEST(RotatorTest, TemplateRejectsAMalformedSpeed) {
  eng::World world;
  world.CreateScene("Main");
  RegisterSceneBehaviourComponents();
  eng::MemoryAssetProvider assets;
  eng::TemplateInstantiator instantiator(world, assets);
  // The failure is expected here, so it is kept out of the log.
  instantiator.logErrors = false;
  nlohmann::json doc = {
      {"root",
       {{"name", "Fan"}, {"components", {{{"type", "Rotator"}, {"rotationSpeed", "fast"}}}}}}};
  EXPECT_FALSE(instantiator.InstantiateDocument(doc, "Assets/GameMain/Test/Fan.json", nullptr));
}

}  // namespace
}  // namespace Ombrel
