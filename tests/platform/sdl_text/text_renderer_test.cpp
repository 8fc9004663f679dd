/*
 * Lays out and renders text with a font from the build's assets, on a headless renderer. The
 * layout test covers wrapping, forced cuts and centring; the others cover the cache of rendered
 * texts and a missing font. All share one settings object that each test adjusts step by step, so
 * later checks depend on what earlier lines left in it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/sdl_text/sdl_text_renderer.h"
#include "platform/sdl_video/sdl_renderer.h"
#include "platform/sdl_video/sdl_system.h"

namespace {

class TextRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sdl = new plat::SdlSystem(true); }
  static void TearDownTestSuite() {
    delete sdl;
    sdl = nullptr;
  }
  void SetUp() override {
    renderer = plat::SdlRenderer::CreateHeadless(64, 64);
    // The 8 is the number of rendered texts the cache may keep, which the cache test relies on.
    text = std::make_unique<plat::SdlTextRenderer>(*renderer, 8);
    const char* assets = std::getenv("OMBREL_ASSETS");
    ASSERT_NE(assets, nullptr);
    font = text->LoadFont(std::string(assets) + "/GameMain/Fonts/DejaVuSans.ttf");
    ASSERT_NE(font, nullptr);
    // A raw pointer: the font member has to stay alive for as long as the settings are used.
    settings.font = font.get();
    settings.pixelSize = 20;
  }
  void TearDown() override {
    // The font goes before the text renderer that loaded it, and that before the renderer it draws
    // with.
    font.reset();
    text.reset();
    renderer.reset();
  }
  static plat::SdlSystem* sdl;
  std::unique_ptr<plat::SdlRenderer> renderer;
  std::unique_ptr<plat::SdlTextRenderer> text;
  eng::FontPtr font;
  eng::TextSettings settings;
};
plat::SdlSystem* TextRendererTest::sdl = nullptr;

TEST_F(TextRendererTest, WrapsAtSpacesWithinTheWidthAndKeepsBreaks) {
  const std::string s = "the train rolls on along the spiral\nboss";
  float full = text->MeasureWidth(settings, "the train rolls on");
  // Exactly as wide as the first line, so a line that just fits must not be broken.
  settings.wrapWidth = full;
  eng::TextLayout layout;
  text->Layout(settings, s, layout);
  ASSERT_EQ(layout.lines.size(), 3u);
  // A line is a range of the source string, end not included. The space or newline at a break
  // belongs to neither line.
  EXPECT_EQ(s.substr(layout.lines[0].begin, layout.lines[0].end - layout.lines[0].begin),
            "the train rolls on");
  EXPECT_EQ(s.substr(layout.lines[1].begin, layout.lines[1].end - layout.lines[1].begin),
            "along the spiral");
  EXPECT_EQ(s.substr(layout.lines[2].begin, layout.lines[2].end - layout.lines[2].begin), "boss");
  for (auto& l : layout.lines) EXPECT_LE(l.width, settings.wrapWidth);
  EXPECT_GT(layout.lines[1].top, layout.lines[0].top);

  // A word wider than the box is cut between characters, never lost.
  settings.wrapWidth = text->MeasureWidth(settings, "abc");
  text->Layout(settings, "abcdefgh", layout);
  std::string joined;
  for (auto& l : layout.lines) joined += std::string("abcdefgh").substr(l.begin, l.end - l.begin);
  EXPECT_EQ(joined, "abcdefgh");
  EXPECT_GE(layout.lines.size(), 3u);

  // Centred lines sit in the middle of the widest.
  settings.wrapWidth = 0;
  settings.align = eng::TextHAlign::Center;
  text->Layout(settings, "wide wide wide\nx", layout);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_NEAR(layout.lines[1].x + layout.lines[1].width * 0.5f, layout.width * 0.5f, 1.0f);
}

TEST_F(TextRendererTest, RenderedTextsAreCachedBySettings) {
  auto a = text->Render(settings, "Score 100");
  ASSERT_NE(a, nullptr);
  // The same pointer shows that the text came from the cache and was not drawn again.
  EXPECT_EQ(text->Render(settings, "Score 100"), a);
  settings.pixelSize = 30;
  auto b = text->Render(settings, "Score 100");
  EXPECT_NE(b, a);
  EXPECT_GT(b->height, a->height);
  settings.outlinePixels = 2;
  auto c = text->Render(settings, "Score 100");
  ASSERT_NE(c->outline, nullptr);
  // The outline adds 2 pixels on both sides, so the whole is 4 wider than the fill, which is moved
  // in by (2, 2).
  EXPECT_FLOAT_EQ(c->width, float(c->fill->width() + 4));
  EXPECT_EQ(c->fillOffset, (eng::Vec2{2, 2}));
  // Empty text gives null, so callers have to check the result before using it.
  EXPECT_EQ(text->Render(settings, ""), nullptr);

  // Past its capacity the cache drops what was not asked for lately; holders keep theirs.
  for (int i = 0; i < 20; ++i) text->Render(settings, std::string("n").append(std::to_string(i)));
  EXPECT_LE(text->cachedCount(), 8u);
  // Twenty newer texts went through a cache of 8, but a still holds its own reference, so its
  // texture stays valid.
  EXPECT_NE(a->fill, nullptr);
}

TEST_F(TextRendererTest, MissingFontIsRefused) {
  EXPECT_EQ(text->LoadFont("/nonexistent/font.ttf"), nullptr);
}

}  // namespace
