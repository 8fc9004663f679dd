#pragma once
// Fonts and text: measuring and laying out a string (wrap, alignment) and rasterising it into a
// texture that is cached by (font, size, style, wrap, alignment, text), so steady frames that
// show the same texts allocate nothing. Colours are not part of the image: the fill and the
// outline are separate white images, modulated by colour when drawn.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

class Font {
 public:
  virtual ~Font() = default;
  const std::string& name() const { return name_; }  // file stem: "DejaVuSans"
  const std::string& path() const { return path_; }

 protected:
  Font(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

 private:
  std::string name_;
  std::string path_;
};

using FontPtr = std::shared_ptr<Font>;

enum class TextHAlign { Left, Center, Right };

struct TextSettings {
  const Font* font = nullptr;
  int pixelSize = 32;  // in target pixels
  bool bold = false;   // synthesised when the font file is not a bold face
  bool italic = false;
  float wrapWidth = 0;  // pixels; 0 = no wrapping (explicit "\n" still breaks lines)
  TextHAlign align = TextHAlign::Left;
  float lineSpacing = 1;  // times the font's line height
  int outlinePixels = 0;  // 0 = no outline image
};

struct TextLine {
  size_t begin = 0, end = 0;  // byte range in the text (line break and trailing spaces excluded)
  float width = 0;            // pixels
  float x = 0;                // left edge inside the block after alignment
  float top = 0;              // distance from the block's top to the line's top
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;  // widest line; lines are aligned within it
  float height = 0;
  float lineHeight = 0;
  float ascent = 0;
};

// A rasterised text: white fill and (optional) white outline images of one size, the fill
// placed at fillOffset inside the outline image.
struct TextImage {
  TexturePtr fill;
  TexturePtr outline;           // null without an outline
  float width = 0, height = 0;  // of the whole image (outline included), pixels
  Vec2 fillOffset{};            // from the top-left of the outline image to that of the fill
  TextLayout layout;
};

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;

  // Null when the file can not be opened (logged).
  virtual FontPtr LoadFont(const std::string& path) = 0;
  // Width in pixels of text as one line (for caret and link hit tests).
  virtual float MeasureWidth(const TextSettings& settings, std::string_view text) = 0;
  virtual void Layout(const TextSettings& settings, std::string_view text, TextLayout& out) = 0;
  // The cached image of text; null for an empty text or an unusable font. Images not asked for
  // during a while are dropped from the cache (holders keep theirs alive).
  virtual std::shared_ptr<const TextImage> Render(const TextSettings& settings,
                                                  std::string_view text) = 0;
};

}  // namespace eng
