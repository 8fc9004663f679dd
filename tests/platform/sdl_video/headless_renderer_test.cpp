#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/device/screen.h"
#include "engine/render/immediate_draw.h"
#include "engine/render/material.h"
#include "engine/render/render_context.h"
#include "platform/sdl_video/sdl_renderer.h"
#include "support/temp_dir.h"
#include "test_sdl.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

class HeadlessRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSdl();
    renderer = plat::SdlRenderer::CreateHeadless(64, 128);
    screen = eng::Screen(64, 128);
  }
  // A solid texture of one colour with a transparent right half.
  eng::TexturePtr HalfTexture(Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    SDL_Rect right{4, 0, 4, 8};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    return renderer->CreateTexture(s, "half");
  }
  // Pixel at screen x, y (origin lower-left) of the current frame.
  Rgba Pixel(int x, int y) {
    SDL_Surface* s = renderer->ReadScreen();
    EXPECT_NE(s, nullptr);
    if (!s) return {};
    auto* p = static_cast<Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
    Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(s);
    return out;
  }
  void Fill(eng::RenderContext& ctx, const eng::Texture* t, eng::Rect r, eng::Color c,
            const eng::Material* m = nullptr) {
    ctx.DrawRect(t, eng::Affine{}, r, {0, 0, 1, 1}, c, m);
  }

  std::unique_ptr<plat::SdlRenderer> renderer;
  eng::Screen screen;
};

TEST_F(HeadlessRenderer, ScreenshotOfADrawnFrameIsNotBlank) {
  eng::RenderContext ctx(*renderer, nullptr, screen);
  renderer->BeginFrame({0.1f, 0.1f, 0.2f, 1});
  auto tex = HalfTexture(250, 180, 40);
  for (int i = 0; i < 6; ++i)
    Fill(ctx, tex.get(), {float(i * 10), float(i * 20), 16, 16}, {1, 1.0f - i * 0.15f, 1, 1});
  Fill(ctx, nullptr, {40, 100, 20, 20}, {0, 0.8f, 0.3f, 1});
  renderer->EndFrame();

  TempDir dir("ombrel_headless");
  auto path = dir / "shot.png";
  ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(rgba->w, 64);
  EXPECT_EQ(rgba->h, 128);
  std::set<uint32_t> colours;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      colours.insert(*reinterpret_cast<uint32_t*>(static_cast<Uint8*>(rgba->pixels) +
                                                  y * rgba->pitch + x * 4));
  SDL_FreeSurface(rgba);
  EXPECT_GE(colours.size(), 6u);
}

TEST_F(HeadlessRenderer, QuadsLandWithTheOriginAtTheLowerLeft) {
  eng::RenderContext ctx(*renderer, nullptr, screen);
  renderer->BeginFrame(eng::Color::Black());
  Fill(ctx, nullptr, {0, 0, 10, 10}, {1, 0, 0, 1});
  renderer->EndFrame();
  EXPECT_EQ(Pixel(2, 2).r, 255);
  EXPECT_EQ(Pixel(2, 120).r, 0);
}

TEST_F(HeadlessRenderer, MaterialEffectsWorkOnTheSoftwareRenderer) {
  eng::RenderContext ctx(*renderer, nullptr, screen);
  auto tex = HalfTexture(200, 40, 40);
  auto gray = eng::Material::Create("UIGray");
  auto flash = eng::Material::Create("Fill");
  flash->SetColor("_FillColor", {0, 0, 1, 1});
  flash->SetFloat("_FillPhase", 1);
  renderer->BeginFrame(eng::Color::Black());
  Fill(ctx, tex.get(), {0, 0, 16, 16}, eng::Color::White(), gray.get());
  Fill(ctx, tex.get(), {0, 32, 16, 16}, eng::Color::White(), flash.get());
  Fill(ctx, tex.get(), {0, 64, 16, 16}, eng::Color::White());
  renderer->EndFrame();

  Rgba g = Pixel(3, 8);
  EXPECT_EQ(g.r, g.g);
  EXPECT_EQ(g.g, g.b);
  EXPECT_GT(g.r, 40);
  Rgba f = Pixel(3, 40);  // full flash: the fill colour in the texture's shape
  EXPECT_LE(f.r, 2);
  EXPECT_GE(f.b, 253);
  EXPECT_EQ(Pixel(12, 40).b, 0);  // the transparent half stays untouched
  Rgba n = Pixel(3, 72);
  EXPECT_NEAR(n.r, 200, 2);
  EXPECT_NEAR(n.g, 40, 2);
}

TEST_F(HeadlessRenderer, RenderTargetsAndClipRects) {
  eng::RenderContext ctx(*renderer, nullptr, screen);
  eng::TexturePtr target = renderer->CreateRenderTarget(16, 16, "mask");
  ASSERT_NE(target, nullptr);
  renderer->BeginFrame(eng::Color::Black());
  renderer->SetRenderTarget(target.get());
  renderer->Clear(eng::Color::Clear());
  Fill(ctx, nullptr, {0, 0, 8, 16}, {0, 1, 0, 1});  // left half of the target green
  renderer->SetRenderTarget(nullptr);
  Fill(ctx, target.get(), {0, 0, 32, 32}, eng::Color::White());

  ctx.PushClip({40, 0, 10, 10});
  Fill(ctx, nullptr, {30, 0, 30, 30}, {1, 0, 0, 1});
  ctx.PopClip();
  renderer->EndFrame();

  EXPECT_EQ(Pixel(4, 4).g, 255);   // drawn through the target
  EXPECT_EQ(Pixel(24, 4).g, 0);    // its transparent half shows the black behind
  EXPECT_EQ(Pixel(45, 5).r, 255);  // inside the clip
  EXPECT_EQ(Pixel(35, 5).r, 0);    // outside it
  EXPECT_EQ(Pixel(45, 20).r, 0);
}

TEST_F(HeadlessRenderer, RevealShowsTheSpriteWhereTheMaskIsPainted) {
  eng::RenderContext ctx(*renderer, nullptr, screen);
  auto tex = HalfTexture(200, 200, 200);
  // The mask, painted through a render target: dark everywhere, white on its lower half.
  eng::TexturePtr mask = renderer->CreateRenderTarget(16, 16, "reveal");
  ASSERT_NE(mask, nullptr);
  auto reveal = eng::Material::Create("BattleBgReveal");
  reveal->SetTexture("_render_texture", mask);
  renderer->BeginFrame(eng::Color::Black());
  renderer->SetRenderTarget(mask.get());
  renderer->Clear({0.25f, 0.25f, 0.25f, 1});
  Fill(ctx, nullptr, {0, 0, 16, 8}, eng::Color::White());
  renderer->SetRenderTarget(nullptr);
  Fill(ctx, tex.get(), {0, 0, 32, 32}, eng::Color::White(), reveal.get());
  renderer->EndFrame();
  EXPECT_NEAR(Pixel(4, 4).r, 200, 2);  // revealed
  EXPECT_NEAR(Pixel(4, 28).r, 50, 3);  // under the dark part of the mask
}

TEST_F(HeadlessRenderer, MeshesDrawWholeTrianglesOnly) {
  renderer->BeginFrame(eng::Color::Black());
  eng::Color green{0, 1, 0, 1};
  const eng::Vertex v[] = {{{0, 0}, {0, 0}, green},
                           {{30, 0}, {0, 0}, green},
                           {{30, 30}, {0, 0}, green},
                           {{0, 30}, {0, 0}, green}};
  // The first triangle names a vertex that is not there: it goes, the second one stays whole.
  const int indices[] = {0, 1, 9, 0, 2, 3};
  renderer->DrawGeometry({}, v, indices);
  // Without indices the vertices are the triangles.
  const eng::Vertex w[] = {
      {{40, 40}, {0, 0}, green}, {{60, 40}, {0, 0}, green}, {{60, 60}, {0, 0}, green}};
  renderer->DrawGeometry({}, w, {});
  renderer->EndFrame();
  EXPECT_EQ(Pixel(5, 20).g, 255);  // inside the kept triangle (0, 2, 3)
  EXPECT_EQ(Pixel(25, 5).g, 0);    // inside the dropped one only
  EXPECT_EQ(Pixel(57, 45).g, 255);
}

TEST_F(HeadlessRenderer, SameTextureDrawsBatchIntoOneCall) {
  renderer->SetRectCopies(false);
  eng::RenderContext ctx(*renderer, nullptr, screen);
  auto a = HalfTexture(255, 0, 0);
  auto b = HalfTexture(0, 255, 0);
  renderer->BeginFrame(eng::Color::Black());
  for (int i = 0; i < 50; ++i) Fill(ctx, a.get(), {float(i), 0, 4, 4}, eng::Color::White());
  for (int i = 0; i < 50; ++i) Fill(ctx, b.get(), {float(i), 10, 4, 4}, eng::Color::White());
  renderer->EndFrame();
  EXPECT_EQ(renderer->lastFrameBatches(), 2);
}

TEST_F(HeadlessRenderer, RectCopiesDrawTheSamePixelsAsGeometry) {
  // A quarter-coloured texture, so that any wrong flip shows.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  SDL_Rect topLeft{0, 0, 4, 4};
  SDL_FillRect(s, &topLeft, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  auto tex = renderer->CreateTexture(s, "quarters");
  auto draw = [&](bool copies) {
    renderer->SetRectCopies(copies);
    eng::RenderContext ctx(*renderer, nullptr, screen);
    renderer->BeginFrame(eng::Color::Black());
    ctx.DrawRect(tex.get(), eng::Affine{}, {0, 0, 16, 16}, {0, 0, 1, 1}, eng::Color::White());
    ctx.DrawRect(tex.get(), eng::Affine{}, {0, 20, 16, 16}, {0, 0, 1, 1}, {1, 1, 1, 0.5f}, nullptr,
                 true, false);
    ctx.DrawRect(tex.get(), eng::Affine{}, {20, 0, 16, 16}, {0, 0, 1, 1}, eng::Color::White(),
                 nullptr, false, true);
    ctx.DrawRect(tex.get(), eng::Affine::Trs({28, 48}, 180, {1, 1}), {-8, -8, 16, 16}, {0, 0, 1, 1},
                 eng::Color::White());
    ctx.DrawRect(nullptr, eng::Affine{}, {40, 40, 8, 8}, {0, 0, 1, 1}, {0, 1, 0, 0.5f});
    renderer->EndFrame();
    return renderer->ReadScreen();
  };
  SDL_Surface* a = draw(true);
  SDL_Surface* b = draw(false);
  ASSERT_TRUE(a && b);
  int differing = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      auto* pa = static_cast<Uint8*>(a->pixels) + y * a->pitch + x * 4;
      auto* pb = static_cast<Uint8*>(b->pixels) + y * b->pitch + x * 4;
      for (int k = 0; k < 3; ++k) differing += std::abs(pa[k] - pb[k]) > 8;
    }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  // Edge pixels may round differently between the two paths; whole regions must not.
  EXPECT_LT(differing, 40);
  // The unflipped copy has its red quarter at the top-left.
  renderer->SetRectCopies(true);
  SDL_FreeSurface(draw(true));
  EXPECT_EQ(Pixel(2, 13).r, 255);
  EXPECT_EQ(Pixel(13, 2).b, 255);
  EXPECT_NEAR(Pixel(13, 33).r, 128, 2);  // mirrored in x, half transparent: red at the top-right
  EXPECT_EQ(Pixel(2, 33).r, 0);
  EXPECT_EQ(Pixel(22, 2).r, 255);  // mirrored in y: red at the bottom-left
}

}  // namespace

namespace {

TEST_F(HeadlessRenderer, ImmediateDrawingCountsFromTheTargetsTopLeft) {
  eng::TexturePtr mask = renderer->CreateRenderTarget(20, 10, "mask");
  ASSERT_NE(mask, nullptr);
  // Painted outside any frame, as game code does between frames.
  eng::ClearTarget(*renderer, *mask, {0, 0, 0, 1});
  eng::DrawIntoTarget(*renderer, *mask, nullptr, {0, 0, 5, 5}, {1, 1, 1, 1});  // top-left corner
  EXPECT_EQ(renderer->renderTarget(), nullptr);  // the screen is the target again
  eng::RenderContext ctx(*renderer, nullptr, screen);
  renderer->BeginFrame(eng::Color::Black());
  Fill(ctx, mask.get(), {0, 0, 20, 10}, eng::Color::White());
  renderer->EndFrame();
  EXPECT_EQ(Pixel(2, 8).r, 255);  // top-left of the mask, drawn at the top of its quad
  EXPECT_EQ(Pixel(2, 2).r, 0);
  EXPECT_EQ(Pixel(12, 8).r, 0);
}

}  // namespace

namespace {

// A texture whose every texel holds its own coordinates: x in red and green, y / 4 in blue.
eng::TexturePtr CoordinateTexture(plat::SdlRenderer& renderer, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto* p = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, x >> 8, x & 255, y / 4, 255);
  return renderer.CreateTexture(s, "coordinates");
}

TEST(HeadlessRendererMesh, LargeImageQuadsFromFarIntoABigTextureSampleTheirOwnTexels) {
  // The loading screen's background tiles on a 1280 x 720 screen: 640 x 666 pixel quads cut from a
  // 2048 x 1024 atlas, one partly above the screen. Texels are mapped 1.7 times apart.
  struct Case {
    const char* what;
    eng::Rect quad;  // screen pixels, origin lower-left
    eng::Rect texels;
  };
  const Case cases[] = {
      {"right half, partly above the screen", {640, 360, 640, 665.6f}, {1139, 2, 375, 390}},
      {"left half, partly below the screen", {0, -305.6f, 640, 665.6f}, {1518, 2, 375, 390}},
      {"whole on the screen", {640, 20, 640, 665.6f}, {1139, 396, 375, 390}},
  };
  TestSdl();
  auto renderer = plat::SdlRenderer::CreateHeadless(1280, 720);
  auto tex = CoordinateTexture(*renderer, 2048, 1024);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built the way a UI image builds its mesh.
    const eng::Rect& q = c.quad;
    const eng::Rect uv{c.texels.x / 2048, c.texels.y / 1024, c.texels.w / 2048, c.texels.h / 1024};
    const eng::Vertex v[] = {{{q.x, q.y}, {uv.x, uv.y + uv.h}},
                             {{q.x, q.y + q.h}, {uv.x, uv.y}},
                             {{q.x + q.w, q.y + q.h}, {uv.x + uv.w, uv.y}},
                             {{q.x + q.w, q.y}, {uv.x + uv.w, uv.y + uv.h}}};
    const int indices[] = {0, 1, 2, 2, 3, 0};
    renderer->BeginFrame(eng::Color::Black());
    renderer->DrawGeometry({tex.get()}, v, indices);
    renderer->EndFrame();
    SDL_Surface* shot = renderer->ReadScreen();
    ASSERT_NE(shot, nullptr);
    int wrong = 0, checked = 0;
    for (int y = 5; y < 720; y += 50)
      for (int x = 5; x < 1280; x += 50) {
        float fx = (x + 0.5f - q.x) / q.w,
              fy = (q.y + q.h - (719 - y + 0.5f)) / q.h;  // fy from the quad's top
        if (fx <= 0.01f || fx >= 0.99f || fy <= 0.01f || fy >= 0.99f) continue;
        auto* px = static_cast<Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        int tx = px[0] * 256 + px[1], ty = px[2] * 4;
        int wantX = int(c.texels.x + fx * c.texels.w), wantY = int(c.texels.y + fy * c.texels.h);
        ++checked;
        if (std::abs(tx - wantX) > 2 || std::abs(ty - wantY) > 6) {
          if (++wrong <= 3)
            ADD_FAILURE() << "pixel " << x << "," << y << " shows texel " << tx << "," << ty
                          << ", not " << wantX << "," << wantY;
        }
      }
    SDL_FreeSurface(shot);
    EXPECT_GT(checked, 50);
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(HeadlessRenderer, PixelTexturesShowWhatCodeWroteAndRewrote) {
  eng::RenderContext ctx(*renderer, nullptr, screen);
  // 2 x 2, drawn one to one: top row red, bottom row blue.
  std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 255, 0, 0,   255,
                                      0,   0, 255, 255, 0,   0, 255, 255};
  auto texture = renderer->CreatePixelTexture(2, 2, pixels, "canvas");
  ASSERT_NE(texture, nullptr);
  renderer->BeginFrame(eng::Color::Black());
  Fill(ctx, texture.get(), {0, 0, 2, 2}, eng::Color::White());
  renderer->EndFrame();
  EXPECT_EQ(Pixel(1, 1).r, 255);  // the image's top row lands on top
  EXPECT_EQ(Pixel(1, 0).b, 255);

  for (int i = 0; i < 4; ++i) pixels[i * 4 + 0] = 0, pixels[i * 4 + 1] = 255, pixels[i * 4 + 2] = 0;
  ASSERT_TRUE(renderer->UpdatePixelTexture(*texture, pixels));
  renderer->BeginFrame(eng::Color::Black());
  Fill(ctx, texture.get(), {0, 0, 2, 2}, eng::Color::White());
  renderer->EndFrame();
  EXPECT_EQ(Pixel(1, 1).g, 255);
  EXPECT_EQ(Pixel(1, 0).g, 255);

  pixels.pop_back();
  EXPECT_FALSE(renderer->UpdatePixelTexture(*texture, pixels));
  EXPECT_EQ(renderer->CreatePixelTexture(2, 2, pixels, "short"), nullptr);
  auto loaded = HalfTexture(1, 2, 3);  // a decoded image takes no pixels from code
  std::vector<std::uint8_t> full(8 * 8 * 4);
  EXPECT_FALSE(renderer->UpdatePixelTexture(*loaded, full));
}

}  // namespace

namespace {

// Frames are recorded and drawn at their end: a rewrite inside a frame still leaves the old pixels
// where the frame drew before it, and the new ones after.
TEST_F(HeadlessRenderer, APixelRewriteInsideAFrameLeavesWhatWasDrawnBeforeIt) {
  eng::RenderContext ctx(*renderer, nullptr, screen);
  std::vector<std::uint8_t> red = {255, 0, 0, 255}, green = {0, 255, 0, 255};
  auto texture = renderer->CreatePixelTexture(1, 1, red, "dot");
  ASSERT_NE(texture, nullptr);
  renderer->BeginFrame(eng::Color::Black());
  Fill(ctx, texture.get(), {0, 0, 2, 2}, eng::Color::White());
  ASSERT_TRUE(renderer->UpdatePixelTexture(*texture, green));
  Fill(ctx, texture.get(), {4, 0, 2, 2}, eng::Color::White());
  renderer->EndFrame();
  EXPECT_EQ(Pixel(1, 1).r, 255);
  EXPECT_EQ(Pixel(5, 1).g, 255);
  EXPECT_EQ(Pixel(5, 1).r, 0);
}

}  // namespace
