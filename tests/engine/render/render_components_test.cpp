/*
 * Checks that render components can be described in JSON templates, including references to assets
 * by name. The component types are registered first, then a sprite is added to the provider and a
 * loader is set for materials, and only then is a document instantiated. A valid document must
 * yield a camera and a child sprite renderer with the given fields, and a faulty one must be
 * refused with its problems named.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/template_instantiator.h"
#include "support/recording_renderer.h"

namespace {

TEST(RenderComponents, TemplatesBuildSpriteRenderersAndCameras) {
  eng::RegisterRenderComponents();
  eng::World world;
  world.CreateScene("s");
  eng::MemoryAssetProvider assets;
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->texture = std::make_shared<FakeTexture>(4, 4);
  assets.Add<eng::Sprite>("Demo/coin", sprite);
  // Materials are made on demand from whatever name the template gives, so "UIGray" needs no entry
  // of its own.
  assets.SetLoader<eng::Material>(
      [](std::string_view name) { return eng::Material::Create(std::string(name)); });
  eng::TemplateInstantiator inst(world, assets);
  auto doc = nlohmann::json::parse(R"({"root": {"name": "root", "components": [
      {"type": "Camera", "orthographicSize": 8, "backgroundColor": "#102030", "clearFlags": "Nothing"}],
    "children": [{"name": "coin", "components": [
      {"type": "SpriteRenderer", "sprite": "Demo/coin", "material": "UIGray", "sortingOrder": 4,
       "drawMode": "Sliced", "size": [2, 1], "flipX": true}]}]}})");
  auto result = inst.InstantiateDocument(doc, "test.json", nullptr);
  ASSERT_TRUE(result) << result.ErrorText();
  auto* cam = result.root->GetComponent<eng::Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 8);
  EXPECT_EQ(cam->clearFlags, eng::CameraClear::Nothing);
  auto* sr = result.root->Find("coin")->GetComponent<eng::SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  // Compares pointers: the renderer must share the sprite that was added, not hold a copy.
  EXPECT_EQ(sr->sprite, sprite);
  EXPECT_EQ(sr->material->effect(), eng::MaterialEffect::Gray);
  EXPECT_EQ(sr->order, 4);
  EXPECT_EQ(sr->drawMode, eng::SpriteDrawMode::Sliced);
  EXPECT_TRUE(sr->flipX);

  // Three separate faults in one component: a missing sprite, a misspelled key and an unsupported
  // draw mode. The checks below need all three in the error text, so reading must not stop at the
  // first.
  auto bad = nlohmann::json::parse(R"({"root": {"name": "r", "components": [
      {"type": "SpriteRenderer", "sprite": "Demo/none", "sortingOrdr": 1, "drawMode": "Tiled"}]}})");
  inst.logErrors = false;
  auto refused = inst.InstantiateDocument(bad, "bad.json", nullptr);
  EXPECT_FALSE(refused);
  std::string text = refused.ErrorText();
  EXPECT_NE(text.find("sortingOrdr"), std::string::npos) << text;
  EXPECT_NE(text.find("Demo/none"), std::string::npos) << text;
  EXPECT_NE(text.find("Tiled"), std::string::npos) << text;
}

}  // namespace
