/*
 * Builds particle systems from JSON component descriptions and checks that fields arrive in the
 * component and that bad ones are refused. Each test passes one component's text to a helper,
 * which wraps it in a small document and instantiates it. Sprites come from a stub asset provider
 * that knows a single name.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/template_instantiator.h"

namespace {

using nlohmann::json;

class OneSprite : public eng::AssetProvider {
 public:
  std::shared_ptr<eng::Sprite> spark = std::make_shared<eng::Sprite>();
  std::shared_ptr<const json> FindTemplate(std::string_view) override { return nullptr; }
  // Both the kind and the name must match; anything else gives null, which is how "fx/none"
  // becomes a missing sprite. The sprite is a member, so a test can compare pointers with it.
  std::shared_ptr<void> FindAsset(std::type_index kind, std::string_view name) override {
    if (kind == std::type_index(typeid(eng::Sprite)) && name == "fx/spark") return spark;
    return nullptr;
  }
};

class ParticleComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RegisterParticleComponents();
    instantiator.logErrors = false;
  }
  // The text must be well-formed JSON, since json::parse throws on a syntax error before the
  // instantiator is reached.
  eng::InstantiateResult Build(const char* component) {
    json doc = {{"root", {{"name", "fx"}, {"components", json::array({json::parse(component)})}}}};
    return instantiator.InstantiateDocument(doc, "test/fx.json", nullptr);
  }
  eng::World world;
  OneSprite assets;
  // Members are initialised in declaration order, so the world and the assets have to stand above
  // the instantiator that is built from them.
  eng::TemplateInstantiator instantiator{world, assets};
};

TEST_F(ParticleComponentsTest, FieldsAndRangesReachTheSystem) {
  auto result =
      Build(R"({"type": "ParticleSystem", "duration": 2, "looping": false, "unscaledTime": true,
      "emissionRate": 30, "maxParticles": 12, "lifetime": [0.5, 0.8], "startSpeed": 2,
      "startColor": "#ff000080", "spreadAngle": 45, "sprite": "fx/spark", "order": 3})");
  ASSERT_TRUE(result) << result.ErrorText();
  auto* ps = result.root->GetComponent<eng::ParticleSystem>();
  EXPECT_EQ(ps->duration, 2);
  EXPECT_FALSE(ps->looping);
  EXPECT_TRUE(ps->unscaledTime);
  EXPECT_EQ(ps->maxParticles, 12);
  EXPECT_EQ(ps->lifetime.min, 0.5f);
  EXPECT_EQ(ps->lifetime.max, 0.8f);
  // A single number fills both ends of a range, so 2 becomes 2 to 2, while a pair such as [0.5,
  // 0.8] sets them separately.
  EXPECT_EQ(ps->startSpeed.min, 2);
  EXPECT_EQ(ps->startSpeed.max, 2);
  EXPECT_EQ(ps->startColor.r, 1);
  EXPECT_EQ(ps->sprite, assets.spark);
  EXPECT_EQ(ps->sortingOrder(), 3);
}

TEST_F(ParticleComponentsTest, BadFieldsAreRefused) {
  // The rows fail for different reasons: a range whose minimum exceeds its maximum, text in place
  // of a number, a negative count, an unknown sprite and a misspelt field name.
  const char* bad[] = {
      R"({"type": "ParticleSystem", "lifetime": [2, 1]})",
      R"({"type": "ParticleSystem", "startSize": "big"})",
      R"({"type": "ParticleSystem", "maxParticles": -1})",
      R"({"type": "ParticleSystem", "sprite": "fx/none"})",
      R"({"type": "ParticleSystem", "emisionRate": 3})",
  };
  for (const char* c : bad) EXPECT_FALSE(Build(c)) << c;
}

}  // namespace
