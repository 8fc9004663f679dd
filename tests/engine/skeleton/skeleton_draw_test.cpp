/*
 * Draws skeletons into a recording renderer and compares the collected quads with positions and
 * colours worked out by hand. The fixture parses the arm data, gives its sprites a fake texture
 * and withholds one of them, so that missing sprites are covered too. World skeletons go through
 * Draw and canvas ones through DrawTo; the last test resolves sprites through an atlas instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/device/screen.h"
#include "engine/render/render_context.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_components.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "skeleton_fixture.h"
#include "support/recording_renderer.h"

namespace {

class SkeletonDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    data = eng::SkeletonData::Parse(nlohmann::json::parse(skeleton_test::kArm), "arm", error);
    ASSERT_NE(data, nullptr) << error;
    auto texture = std::make_shared<FakeTexture>();
    auto missing = data->ResolveSprites([&](std::string_view name) -> eng::SpritePtr {
      // A null answer does not stop the resolving; the name comes back in the list of missing
      // sprites.
      if (name == "Demo/smoke") return nullptr;
      auto s = std::make_shared<eng::Sprite>();
      s->name = std::string(name);
      s->texture = texture;
      // The data gives the body a size of 1 x 1. The flash has none, so its 50 pixels set its
      // size, which comes out as 0.5 units.
      s->rect = name == "Demo/body" ? eng::Rect{0, 0, 100, 100} : eng::Rect{0, 0, 50, 50};
      return s;
    });
    EXPECT_EQ(missing, std::vector<std::string>{"Demo/smoke"});
    ctx.SetView({}, nullptr);
  }
  std::shared_ptr<eng::SkeletonData> data;
  eng::World world;
  RecordingRenderer renderer;
  eng::Screen screen;
  eng::RenderContext ctx{renderer, nullptr, screen};
};

TEST_F(SkeletonDrawTest, EachSlotDrawsItsSpriteOnItsBoneInSlotOrder) {
  eng::GameObject* unit = world.CreateObject("unit");
  unit->transform().SetLocalPosition({10, 20});
  auto* anim = unit->AddComponent<eng::SkeletonAnimation>();
  anim->SetSkeletonData(data);
  anim->skeletonColor = {1, 0.5f, 1, 1};
  anim->Draw(ctx);
  ASSERT_EQ(renderer.quads.size(), 2u);
  // body: 1 x 1 around the root; flash: 0.5 x 0.5 around the hand at (1, 1), turned 90 degrees.
  const auto& body = renderer.quads[0];
  EXPECT_EQ(body.corners[0], eng::Vec2(9.5f, 19.5f));
  EXPECT_EQ(body.corners[2], eng::Vec2(10.5f, 20.5f));
  EXPECT_EQ(body.color, (eng::Color{1, 0.5f, 1, 1}));
  const auto& flash = renderer.quads[1];
  // The quad's centre is (10, 20) + (1, 1) = (11, 21), and its corner offset (-0.25, -0.25) turns
  // by 90 degrees into (0.25, -0.25).
  EXPECT_NEAR(flash.corners[0].x, 11.25f, 1e-4f);  // lower-left turned to lower-right
  EXPECT_NEAR(flash.corners[0].y, 20.75f, 1e-4f);
  EXPECT_NEAR(flash.color.a, 128 / 255.0f, 1e-4f);  // the slot's own alpha
  EXPECT_FLOAT_EQ(flash.color.g, 0.5f);
}

TEST_F(SkeletonDrawTest, FillFlashAddsASilhouettePassAndMissingSpritesDrawNothing) {
  auto* anim = world.CreateObject("unit")->AddComponent<eng::SkeletonAnimation>();
  anim->SetSkeletonData(data);
  anim->SetFillColor(eng::Color::White());
  anim->SetFillPhase(0.7f);
  anim->Draw(ctx);
  // Two slots with a silhouette each make four quads. White at phase 0.7 gives the silhouette its
  // red of 0.7.
  ASSERT_EQ(renderer.quads.size(), 4u);
  EXPECT_EQ(renderer.quads[1].state.variant, eng::TextureVariant::Silhouette);
  EXPECT_NEAR(renderer.quads[1].color.r, 0.7f, 1e-4f);

  renderer.quads.clear();
  anim->SetFillPhase(0);
  anim->skeleton()->SetAttachment("bullet", "smoke");  // its sprite is missing
  anim->Draw(ctx);
  // Phase 0 adds no silhouette and the bullet has no sprite to draw, which leaves the body.
  EXPECT_EQ(renderer.quads.size(), 1u);
}

TEST_F(SkeletonDrawTest, UiSkeletonsScaleSkeletonUnitsToCanvasUnits) {
  auto* g = world.CreateObject("card_skeleton")->AddComponent<eng::SkeletonGraphic>();
  g->SetSkeletonData(data);
  g->scale = 100;
  g->SetColor({1, 1, 1, 0.5f});
  g->DrawTo(ctx, eng::Affine{}, 0.5f);
  ASSERT_EQ(renderer.quads.size(), 2u);
  // The 1 x 1 body becomes 100 x 100 around the origin.
  EXPECT_EQ(renderer.quads[0].corners[0], eng::Vec2(-50, -50));
  EXPECT_EQ(renderer.quads[0].corners[2], eng::Vec2(50, 50));
  EXPECT_FLOAT_EQ(renderer.quads[0].color.a, 0.25f);  // graphic colour x canvas group alpha
  eng::Vec2 hand = g->BoneWorldPosition(*g->skeleton()->FindBone("hand"));
  EXPECT_NEAR(hand.x, 100, 1e-3f);
  EXPECT_NEAR(hand.y, 100, 1e-3f);
}

TEST(SkeletonSprites, AttachmentsFindTheirSpritesByAtlasAndName) {
  std::string error;
  auto data = eng::SkeletonData::Parse(nlohmann::json::parse(skeleton_test::kArm), "arm", error);
  ASSERT_NE(data, nullptr) << error;
  auto demo = std::make_shared<eng::SpriteAtlas>("Demo");
  for (const char* n : {"body", "flash", "smoke"}) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = n;
    demo->Add(s);
  }
  auto missing = eng::ResolveSkeletonSprites(
      *data, [&](std::string_view atlas) { return atlas == "Demo" ? demo : nullptr; });
  // The part before the slash picks the atlas and the rest is the name inside it. "flash_red" was
  // not added to the atlas, so it is reported.
  EXPECT_EQ(missing, std::vector<std::string>{"Demo/flash_red"});
  // Slot 1 is "bullet", the second in the data's slot list.
  EXPECT_EQ(data->defaultSkin().Find(1, "smoke")->sprite, demo->GetSprite("smoke"));
}

}  // namespace
