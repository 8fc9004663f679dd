/*
 * Checks how a material and a tint become the list of passes a renderer has to draw.
 * Material::Passes writes into an array supplied by the caller and returns how many entries it
 * filled, so the tests check the count before reading an entry. The name given to Create selects
 * the effect, while named floats, colours and textures set afterwards decide whether a second pass
 * is needed.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "support/recording_renderer.h"

namespace {

TEST(Material, NamedEffectsTurnIntoPasses) {
  eng::MaterialPass passes[2];
  const eng::Color tint{1, 0.5f, 0.5f, 0.8f};

  // A null material is valid and gives one normal pass carrying the tint unchanged.
  EXPECT_EQ(eng::Material::Passes(nullptr, tint, passes), 1);
  EXPECT_EQ(passes[0].variant, eng::TextureVariant::Normal);
  EXPECT_EQ(passes[0].color, tint);

  auto gray = eng::Material::Create("UIGray");
  ASSERT_EQ(eng::Material::Passes(gray.get(), tint, passes), 1);
  EXPECT_EQ(passes[0].variant, eng::TextureVariant::Grey);
  EXPECT_EQ(passes[0].blend, eng::BlendMode::Alpha);

  auto additive = eng::Material::Create("FxAdditive");
  ASSERT_EQ(eng::Material::Passes(additive.get(), tint, passes), 1);
  EXPECT_EQ(passes[0].blend, eng::BlendMode::Additive);
}

TEST(Material, FillFlashMixesTheFillColourByPhase) {
  auto m = eng::Material::Create("SkeletonFill");
  eng::MaterialPass passes[2];
  const eng::Color tint{1, 1, 1, 0.5f};
  // Phase 0 draws as normal, in one pass.
  EXPECT_EQ(eng::Material::Passes(m.get(), tint, passes), 1);

  m->SetColor("_FillColor", {1, 0, 0, 1});
  m->SetFloat("_FillPhase", 0.25f);
  // With phase 0.25 the first pass keeps 1 - 0.25 = 0.75 of the tint, and the second adds 0.25 of
  // the red fill as a silhouette. Both keep the tint's alpha of 0.5, so the flash fades together
  // with the sprite.
  ASSERT_EQ(eng::Material::Passes(m.get(), tint, passes), 2);
  EXPECT_FLOAT_EQ(passes[0].color.r, 0.75f);
  EXPECT_FLOAT_EQ(passes[0].color.a, 0.5f);
  EXPECT_EQ(passes[1].variant, eng::TextureVariant::Silhouette);
  EXPECT_EQ(passes[1].blend, eng::BlendMode::Additive);
  EXPECT_FLOAT_EQ(passes[1].color.r, 0.25f);
  EXPECT_FLOAT_EQ(passes[1].color.g, 0.0f);
  EXPECT_FLOAT_EQ(passes[1].color.a, 0.5f);

  // Phases outside 0..1 are clamped: a full flash leaves nothing of the texel's colour.
  m->SetFloat("_FillPhase", 3);
  ASSERT_EQ(eng::Material::Passes(m.get(), tint, passes), 2);
  EXPECT_FLOAT_EQ(passes[0].color.r, 0.0f);
  EXPECT_FLOAT_EQ(passes[1].color.r, 1.0f);
}

TEST(Material, RevealLaysItsMaskOverTheQuad) {
  auto m = eng::Material::Create("BattleBgReveal");
  eng::MaterialPass passes[2];
  EXPECT_EQ(eng::Material::Passes(m.get(), eng::Color::White(), passes), 1);  // no mask yet
  auto mask = std::make_shared<FakeTexture>(8, 8);
  m->SetTexture("_render_texture", mask);
  ASSERT_EQ(eng::Material::Passes(m.get(), eng::Color::White(), passes), 2);
  // The pass holds a plain pointer to the mask, so the texture has to stay alive until the pass is
  // drawn.
  EXPECT_EQ(passes[1].texture, mask.get());
  EXPECT_EQ(passes[1].blend, eng::BlendMode::Modulate);
}

TEST(Material, InstanceIsAnIndependentCopy) {
  auto shared = eng::Material::Create("SkeletonFill");
  shared->SetFloat("_FillPhase", 0.5f);
  auto copy = shared->Instance();
  copy->SetFloat("_FillPhase", 1);
  EXPECT_EQ(copy->name(), "SkeletonFill (Instance)");
  EXPECT_FLOAT_EQ(shared->GetFloat("_FillPhase"), 0.5f);
  EXPECT_FLOAT_EQ(copy->GetFloat("_FillPhase"), 1);
  // The effect survives the copy even though the instance's name now has a suffix.
  EXPECT_EQ(copy->effect(), eng::MaterialEffect::FillFlash);
}

}  // namespace
