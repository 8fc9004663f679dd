#pragma once
// A UI label: string, font, size, colour, alignment in its rect, wrapping, outline. With rich
// text, <link="id">...</link> marks link regions that FindLinkAt hit-tests, and other <tags>
// are left out of what is shown. Drawn through the world's TextRenderer service at the
// on-screen pixel size; without a text renderer it still reports a rough size for layout.
// A text without a font uses UiSystem::defaultFont.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/debug_view.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace eng::ui {

class Text final : public Graphic, public ILayoutElement, public Inspectable {
 public:
  std::string_view TypeName() const override { return "Text"; }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const FontPtr& font() const { return font_; }
  void SetFont(FontPtr font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  bool bold() const { return bold_; }
  void SetBold(bool b);
  bool richText() const { return richText_; }
  void SetRichText(bool rich);
  // Outline in canvas units (0 = none) and its colour; a material with "_OutlineWidth" (and
  // "_OutlineColor") overrides them.
  float outlineWidth() const { return outlineWidth_; }
  Color outlineColor() const { return outlineColor_; }
  void SetOutline(float width, Color color);

  // The text as shown (tags removed) and the link regions in it.
  struct Link {
    std::string id;
    size_t begin = 0, end = 0;  // byte range in displayText()
  };
  const std::string& displayText() const;
  const std::vector<Link>& links() const;
  // The id of the link under a screen point; empty when there is none.
  std::string FindLinkAt(Vec2 screenPoint) const;
  // Index into links(), or -1.
  int FindIntersectingLink(Vec2 screenPoint) const;

  float preferredWidth() const override;
  float preferredHeight() const override;

  void Inspect(Inspector& out) const override { out.Text("text", displayText()); }

  void DrawTo(RenderContext& ctx, const Affine& toScreen, float alpha) override;

 protected:
  void OnPopulateMesh(VertexHelper&) override {}

 private:
  void Changed();
  void Parse() const;
  TextRenderer* renderer() const;
  TextSettings Settings(float pixelScale, float wrapWidth) const;
  // Block size in canvas units for this width (0 = no wrap).
  Vec2 BlockSize(float wrapWidth) const;
  Vec2 BlockTopLeft(Vec2 blockSize) const;

  float effectiveOutlineWidth() const;
  Color effectiveOutlineColor() const;
  // Its own font, else the UI system's default font.
  const Font* usedFont() const;

  std::string text_;
  FontPtr font_;
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  bool bold_ = false;
  bool richText_ = true;
  float outlineWidth_ = 0;
  Color outlineColor_ = Color::Black();

  mutable bool parsed_ = false;
  mutable std::string display_;
  mutable std::vector<Link> links_;
  mutable TextLayout layoutScratch_;
  std::shared_ptr<const TextImage> image_;
  TextSettings imageSettings_{};
  bool imageValid_ = false;
};

}  // namespace eng::ui
