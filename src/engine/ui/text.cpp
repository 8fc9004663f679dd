/*
 * Lays out, measures, hit-tests and draws a label. Setters that change something call Changed,
 * which drops the parsed text and the rendered image; both are rebuilt on demand. Parse turns the
 * source string into display_ and links_, and layout, measuring and drawing all work on display_.
 * Settings translates the label's fields for the renderer: measuring and hit-testing use scale 1,
 * so results are in canvas units, while DrawTo uses the on-screen scale and divides the sizes
 * back.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_context.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

void Text::Changed() {
  parsed_ = false;
  imageValid_ = false;
  SetAllDirty();
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}
void Text::SetFont(FontPtr font) {
  if (font == font_) return;
  font_ = std::move(font);
  Changed();
}
void Text::SetFontSize(int size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}
void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  Changed();
}
void Text::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  Changed();
}
void Text::SetLineSpacing(float s) {
  if (s == lineSpacing_) return;
  lineSpacing_ = s;
  Changed();
}
void Text::SetBold(bool b) {
  if (b == bold_) return;
  bold_ = b;
  Changed();
}
void Text::SetRichText(bool rich) {
  if (rich == richText_) return;
  richText_ = rich;
  Changed();
}
void Text::SetOutline(float width, Color color) {
  if (width == outlineWidth_ && color == outlineColor_) return;
  outlineWidth_ = width;
  outlineColor_ = color;
  Changed();
}

// Runs from const getters, hence the mutable cache. Read display_ and links_ directly only after
// displayText() or links() has been called.
void Text::Parse() const {
  if (parsed_) return;
  parsed_ = true;
  display_.clear();
  links_.clear();
  if (!richText_) {
    display_ = text_;
    return;
  }
  int open = -1;
  for (size_t i = 0; i < text_.size(); ++i) {
    char ch = text_[i];
    // A '<' with no '>' after it is ordinary text and stays visible.
    size_t close = ch == '<' ? text_.find('>', i + 1) : std::string::npos;
    if (close == std::string::npos) {
      display_.push_back(ch);
      continue;
    }
    std::string_view tag(text_.data() + i + 1, close - i - 1);
    if (tag.starts_with("link=")) {
      std::string_view id = tag.substr(5);
      if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'') && id.back() == id.front())
        id = id.substr(1, id.size() - 2);
      // The range counts bytes of display_, not of text_, and starts out empty. For "a", a link
      // around "bc", then "d", the shown text is "abcd" and the link ends up as 1 to 3, end
      // excluded.
      links_.push_back({std::string(id), display_.size(), display_.size()});
      open = static_cast<int>(links_.size()) - 1;
    } else if (tag == "/link") {
      if (open >= 0) links_[open].end = display_.size();
      open = -1;
    }
    i = close;  // every other tag (b, i, color, size) is left out
  }
  // A link that is never closed runs to the end of the text.
  if (open >= 0) links_[open].end = display_.size();
}

const std::string& Text::displayText() const {
  Parse();
  return display_;
}
const std::vector<Text::Link>& Text::links() const {
  Parse();
  return links_;
}

const Font* Text::usedFont() const {
  if (font_) return font_.get();
  auto* ui = world().Service<UiSystem>();
  return ui ? ui->defaultFont.get() : nullptr;
}

// An outline material ("fontzipMin-outline-red") carries its outline as "_OutlineWidth" (canvas
// units) and "_OutlineColor"; the label's own outline applies otherwise.
float Text::effectiveOutlineWidth() const {
  const Material* m = material().get();
  return m && m->HasFloat("_OutlineWidth") ? m->GetFloat("_OutlineWidth") : outlineWidth_;
}

Color Text::effectiveOutlineColor() const {
  const Material* m = material().get();
  // Tests the width property, not the colour, so that width and colour switch to the material
  // together. outlineColor_ is passed as the fallback.
  return m && m->HasFloat("_OutlineWidth") ? m->GetColor("_OutlineColor", outlineColor_)
                                           : outlineColor_;
}

TextRenderer* Text::renderer() const { return world().Service<TextRenderer>(); }

TextSettings Text::Settings(float pixelScale, float wrapWidth) const {
  TextSettings s;
  s.font = usedFont();
  // Rounded to whole pixels and kept at 1 or more: size 32 at scale 1.5 gives 48.
  s.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize_ * pixelScale)));
  s.bold = bold_;
  s.wrapWidth = wrapWidth > 0 ? wrapWidth * pixelScale : 0;
  // Relies on TextAnchor running row by row, three columns to a row. BlockTopLeft relies on the
  // same order.
  int column = static_cast<int>(alignment_) % 3;
  s.align = column == 0 ? TextHAlign::Left : column == 1 ? TextHAlign::Center : TextHAlign::Right;
  s.lineSpacing = lineSpacing_;
  s.outlinePixels = static_cast<int>(std::lround(effectiveOutlineWidth() * pixelScale));
  return s;
}

Vec2 Text::BlockSize(float wrapWidth) const {
  const std::string& shown = displayText();
  if (TextRenderer* tr = renderer(); tr && usedFont()) {
    tr->Layout(Settings(1, wrapWidth), shown, layoutScratch_);
    return {layoutScratch_.width, layoutScratch_.height};
  }
  // No text renderer (engine tests, tools): half an em per byte, one line height per line.
  float lineH = fontSize_ * lineSpacing_ * 1.2f;
  float widest = 0, cur = 0;
  int lines = shown.empty() ? 0 : 1;
  // With font size 32 each byte counts 16 wide. "abc" in a width of 40 reaches 48 at the third
  // byte, so that byte starts line two; the result is 32 wide and 2 * 38.4 = 76.8 high at line
  // spacing 1.
  for (char ch : shown) {
    if (ch == '\n') {
      ++lines;
      cur = 0;
      continue;
    }
    cur += fontSize_ * 0.5f;
    if (wrapWidth > 0 && cur > wrapWidth) {
      ++lines;
      cur = fontSize_ * 0.5f;
    }
    widest = std::max(widest, cur);
  }
  return {wrapWidth > 0 ? std::min(widest, wrapWidth) : widest, lines * lineH};
}

Vec2 Text::BlockTopLeft(Vec2 block) const {
  Rect r = rectTransform().rect();
  int a = static_cast<int>(alignment_);
  // Fractions of the free space to the left of and above the block. Anchor 4 gives h = 0.5 and v =
  // 0.5, which is centred. The integer division a / 3 picks the row.
  float h = (a % 3) * 0.5f, v = (a / 3) * 0.5f;
  return {r.x + (r.w - block.x) * h, r.y + r.h - (r.h - block.y) * v};
}

float Text::preferredWidth() const { return BlockSize(0).x; }
// Depends on the rect's current width when wrapping, so the width must be settled before the
// height is asked for.
float Text::preferredHeight() const { return BlockSize(wrap_ ? rectTransform().rect().w : 0).y; }

int Text::FindIntersectingLink(Vec2 screenPoint) const {
  const auto& ls = links();
  TextRenderer* tr = renderer();
  if (ls.empty() || !tr || !usedFont()) return -1;
  Vec2 local;
  if (!rectTransform().ScreenPointToLocal(screenPoint, local)) return -1;
  TextSettings s = Settings(1, wrap_ ? rectTransform().rect().w : 0);
  // The links() call above has already parsed, so display_ is up to date here.
  tr->Layout(s, display_, layoutScratch_);
  Vec2 tl = BlockTopLeft({layoutScratch_.width, layoutScratch_.height});
  float rx = local.x - tl.x, ry = tl.y - local.y;  // from the block's top-left, y down
  for (const TextLine& line : layoutScratch_.lines) {
    if (ry < line.top || ry > line.top + layoutScratch_.lineHeight) continue;
    for (size_t i = 0; i < ls.size(); ++i) {
      // The part of the link that lies on this line, so a wrapped link can be hit on each of its
      // lines. Link 3 to 10 on a line holding 5 to 12 gives 5 to 10.
      size_t a = std::max(ls[i].begin, line.begin), b = std::min(ls[i].end, line.end);
      if (a >= b) continue;
      std::string_view shown(display_);
      float x0 = line.x + tr->MeasureWidth(s, shown.substr(line.begin, a - line.begin));
      float x1 = line.x + tr->MeasureWidth(s, shown.substr(line.begin, b - line.begin));
      if (rx >= x0 && rx <= x1) return static_cast<int>(i);
    }
  }
  return -1;
}

std::string Text::FindLinkAt(Vec2 screenPoint) const {
  int i = FindIntersectingLink(screenPoint);
  return i < 0 ? std::string() : links_[i].id;
}

void Text::DrawTo(RenderContext& ctx, const Affine& toScreen, float alpha) {
  TextRenderer* tr = ctx.text();
  if (!tr || !usedFont() || displayText().empty()) return;
  // Length of the transformed x axis, so rotation does not affect the text size: a = 3, b = 4
  // gives 5.
  float scale = std::sqrt(toScreen.a * toScreen.a + toScreen.b * toScreen.b);
  if (scale <= 1e-6f) return;
  TextSettings s = Settings(scale, wrap_ ? rectTransform().rect().w : 0);
  // The string is not compared, because Changed clears imageValid_ when it changes. A new outline
  // width in the material is noticed through outlinePixels. Colours are left out since they are
  // passed with each draw.
  bool same = imageValid_ && s.font == imageSettings_.font &&
              s.pixelSize == imageSettings_.pixelSize && s.wrapWidth == imageSettings_.wrapWidth &&
              s.align == imageSettings_.align && s.outlinePixels == imageSettings_.outlinePixels &&
              s.bold == imageSettings_.bold && s.lineSpacing == imageSettings_.lineSpacing;
  if (!same) {
    image_ = tr->Render(s, display_);
    imageSettings_ = s;
    // Set even if no image came back, so Render is not called again every frame with the same
    // input.
    imageValid_ = true;
  }
  if (!image_) return;
  Vec2 block{image_->layout.width / scale, image_->layout.height / scale};
  // The image's top-left is the outline's; the laid-out block is the fill inside it.
  Vec2 topLeft = BlockTopLeft(block) + Vec2{-image_->fillOffset.x, image_->fillOffset.y} / scale;
  Color fill = color() * tint();
  fill.a *= alpha;
  Color outline = effectiveOutlineColor();
  // Multiplied by the final fill alpha, so the outline fades along with the text.
  outline.a *= fill.a;
  ctx.DrawText(*image_, toScreen, topLeft, 1.0f / scale, fill, outline, material().get());
}

}  // namespace eng::ui
