/*
 * Checks Text against a fake renderer whose metrics are simple enough to work out widths, lines
 * and link positions by hand. The fixture registers that renderer as a world service and builds an
 * unwrapped 600 x 100 label with font size 20, so a byte is 10 units wide unless a scaler is
 * added. Some tests query the layout through links and preferred sizes. Others draw the canvas and
 * look at what the text renderer was asked for and which draw calls came out.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include "engine/render/render_context.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_rebuilder.h"
#include "fake_renderer.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// Carries just a name and a path; the fake renderer measures without looking at the font.
class FakeFont final : public Font {
 public:
  FakeFont() : Font("Fake", "fake.ttf") {}
};

// Every byte is half the pixel size wide; lines break at "\n" only; lines are pixelSize high.
class FakeTextRenderer final : public TextRenderer {
 public:
  // Render adds one entry to both lists per call, so their length also tells whether a draw reused
  // an earlier image.
  std::vector<int> renderedSizes;
  std::vector<int> renderedOutlines;
  FontPtr LoadFont(const std::string&) override { return std::make_shared<FakeFont>(); }
  float MeasureWidth(const TextSettings& s, std::string_view text) override {
    return text.size() * s.pixelSize * 0.5f;
  }
  void Layout(const TextSettings& s, std::string_view text, TextLayout& out) override {
    out.lines.clear();
    out.lineHeight = s.pixelSize * s.lineSpacing;
    size_t begin = 0;
    float widest = 0;
    // Runs at least once, so empty text still has one line. Text that ends in "\n" gets an empty
    // last line: for "a\n" the lines are 0..1 and 2..2.
    while (true) {
      size_t end = text.find('\n', begin);
      if (end == std::string_view::npos) end = text.size();
      TextLine line;
      line.begin = begin;
      line.end = end;
      line.width = MeasureWidth(s, text.substr(begin, end - begin));
      // Measured downwards from the top of the block, so the second line at 20 pixels and spacing
      // 1 has top 20.
      line.top = out.lines.size() * out.lineHeight;
      widest = std::max(widest, line.width);
      out.lines.push_back(line);
      if (end == text.size()) break;
      begin = end + 1;
    }
    // A wrap width sets the width of the block but breaks no lines here.
    out.width = s.wrapWidth > 0 ? s.wrapWidth : widest;
    // Needs a second pass, because centred and right-aligned lines depend on the block width,
    // which is known only after the widest line.
    for (auto& l : out.lines)
      l.x = s.align == TextHAlign::Left     ? 0
            : s.align == TextHAlign::Center ? (out.width - l.width) / 2
                                            : out.width - l.width;
    out.height = out.lines.size() * out.lineHeight;
  }
  std::shared_ptr<const TextImage> Render(const TextSettings& s, std::string_view text) override {
    renderedSizes.push_back(s.pixelSize);
    renderedOutlines.push_back(s.outlinePixels);
    auto img = std::make_shared<TextImage>();
    Layout(s, text, img->layout);
    img->width = img->layout.width;
    img->height = img->layout.height;
    img->fill = std::make_shared<FakeTexture>("text", int(img->width), int(img->height));
    // The outline texture exists only when an outline was asked for, which is what makes the
    // number of draw calls differ.
    if (s.outlinePixels > 0)
      img->outline = std::make_shared<FakeTexture>("outline", int(img->width), int(img->height));
    return img;
  }
};

class TextTest : public UiFixture {
 protected:
  TextTest() {
    // Set before the Text is created and before anything is measured or drawn.
    world.SetService<TextRenderer>(&textRenderer);
    canvas = MakeCanvas("canvas");
    // 600 x 100 at (100, 100): the block's top-left is (100, 200) for upper-left text.
    RectTransform& rt =
        MakeRect("label", &canvas->gameObject(), {0, 0}, {0, 0}, {0, 0}, {600, 100}, {100, 100});
    text = rt.gameObject().AddComponent<Text>();
    text->SetFont(std::make_shared<FakeFont>());
    text->SetFontSize(20);
    text->SetWrap(false);
  }
  // The world belongs to the base fixture and outlives textRenderer, so the service pointer is
  // cleared before the member is destroyed.
  ~TextTest() override { world.SetService<TextRenderer>(nullptr); }

  FakeTextRenderer textRenderer;
  Canvas* canvas;
  Text* text;
};

TEST_F(TextTest, RichTextTagsAreLeftOutAndLinksRemembered) {
  text->SetText(R"(Read the <link="terms">terms</link> <b>now</b>)");
  EXPECT_EQ(text->displayText(), "Read the terms now");
  ASSERT_EQ(text->links().size(), 1u);
  EXPECT_EQ(text->links()[0].id, "terms");
  // Link ranges count in the displayed text, not in the source with its tags. "Read the " is 9
  // bytes and "terms" is 5, giving 9 up to but not including 14.
  EXPECT_EQ(text->links()[0].begin, 9u);
  EXPECT_EQ(text->links()[0].end, 14u);
  // With rich text off the tags are shown as ordinary characters and no link remains.
  text->SetRichText(false);
  EXPECT_EQ(text->displayText(), text->text());
  EXPECT_TRUE(text->links().empty());
}

TEST_F(TextTest, LinkHitTest) {
  // The first id is quoted and the second is not; both forms must work.
  text->SetText("Hello <link=\"a\">there</link>\nsee <link=b>here</link>");
  // Line 1 (y 180..200): "there" from x 60 to 110 after the block's left at 100.
  EXPECT_EQ(text->FindLinkAt({100 + 85, 190}), "a");
  EXPECT_EQ(text->FindLinkAt({100 + 30, 190}), "");
  // Line 2 (y 160..180): "here" from x 40 to 80.
  EXPECT_EQ(text->FindLinkAt({100 + 50, 170}), "b");
  EXPECT_EQ(text->FindLinkAt({100 + 85, 170}), "");
  EXPECT_EQ(text->FindLinkAt({100 + 85, 150}), "");  // below the text
  // Centred text moves its links with it.
  text->SetAlignment(TextAnchor::UpperCenter);
  float shift = (600 - 110) / 2.0f;  // the block is as wide as its widest line
  // The shift is 245, so "there" now spans x 405 to 455 and the tested point is at 430.
  EXPECT_EQ(text->FindLinkAt({100 + shift + 85, 190}), "a");
}

TEST_F(TextTest, PreferredSizeDrivesAFitter) {
  text->SetText("twelve chars\nsecond");
  // The longer line has 12 bytes x 10 = 120, and two lines x 20 give 40.
  EXPECT_NEAR(text->preferredWidth(), 120, 1e-3f);
  EXPECT_NEAR(text->preferredHeight(), 40, 1e-3f);
  auto* fit = text->gameObject().AddComponent<ContentSizeFitter>();
  fit->horizontalFit = fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  // Applies the fitter at once, so the new size can be read without waiting for a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(text->gameObject()));
  ExpectVec(RectTransform::Of(text->gameObject()).size(), {120, 40});
}

TEST_F(TextTest, DrawnAtTheScreensPixelSizeAndReusedWhileUnchanged) {
  canvas->gameObject().AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;  // 1.5 pixels per unit
  text->SetText("abc");
  FakeRenderer renderer;
  RenderContext ctx(renderer, &textRenderer, screen);
  // Lets the newly added scaler set the canvas scale before drawing.
  ui->UpdateCanvases();
  canvas->Draw(ctx);
  // Font size 20 x 1.5 is 30: the text is rendered at its final pixel size, not rendered at 20 and
  // stretched.
  ASSERT_EQ(textRenderer.renderedSizes, (std::vector<int>{30}));
  ASSERT_EQ(renderer.calls.size(), 1u);
  // 3 bytes x 15 px = 45 px wide, 30 high, hanging from the rect's top-left (150, 300).
  float minX = 1e9f, maxY = -1e9f, maxX = -1e9f;
  // Takes the extent over the vertices, so the check doesn't depend on their order in the quad.
  for (auto& v : renderer.calls[0].vertices) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_NEAR(minX, 150, 1e-3f);
  EXPECT_NEAR(maxX, 195, 1e-3f);
  EXPECT_NEAR(maxY, 300, 1e-3f);
  // Nothing has changed since the last draw, so no second render may be recorded. The new string
  // below must cause one.
  canvas->Draw(ctx);
  EXPECT_EQ(textRenderer.renderedSizes.size(), 1u);
  text->SetText("abcd");
  canvas->Draw(ctx);
  EXPECT_EQ(textRenderer.renderedSizes.size(), 2u);
}

TEST_F(TextTest, AnOutlineMaterialGivesTheOutline) {
  text->SetText("abc");
  FakeRenderer renderer;
  RenderContext ctx(renderer, &textRenderer, screen);
  auto outline = Material::Create("fontzipMin-outline-red");
  outline->SetFloat("_OutlineWidth", 2);
  outline->SetColor("_OutlineColor", {1, 0, 0, 1});
  text->SetMaterial(outline);
  canvas->Draw(ctx);
  ASSERT_EQ(textRenderer.renderedOutlines.size(), 1u);
  // The canvas has no scaler, so the material's width of 2 reaches the renderer as 2 pixels.
  EXPECT_EQ(textRenderer.renderedOutlines[0], 2);
  ASSERT_EQ(renderer.calls.size(), 2u);  // outline, then fill
  // The outline has to be drawn first, or it would cover the fill. The red vertices show that the
  // first call is the outline.
  EXPECT_EQ(renderer.calls[0].vertices[0].color, (Color{1, 0, 0, 1}));
}

TEST_F(TextTest, ATextWithoutAFontUsesTheDefaultFont) {
  text->SetFont(nullptr);
  text->SetText("abcd");
  FakeRenderer renderer;
  RenderContext ctx(renderer, &textRenderer, screen);
  canvas->Draw(ctx);
  // Neither the text nor the UI system has a font yet, so drawing produces no call and must not
  // fail.
  EXPECT_TRUE(renderer.calls.empty());
  ui->defaultFont = std::make_shared<FakeFont>();
  // The default font is picked up on the next draw without touching the text again.
  canvas->Draw(ctx);
  EXPECT_EQ(renderer.calls.size(), 1u);
  EXPECT_NEAR(text->preferredWidth(), 40, 1e-3f);
}

}  // namespace
}  // namespace eng::ui::test
