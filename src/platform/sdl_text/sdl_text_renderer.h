#pragma once
// eng::TextRenderer on SDL_ttf. Each (size, style, outline) of a font is its own TTF_Font, so
// switching between them never flushes SDL_ttf's glyph cache. Rasterised texts are cached by
// every setting that changes their pixels; colours are applied when drawing.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/text_renderer.h"

namespace plat {

class SdlRenderer;

class SdlTextRenderer final : public eng::TextRenderer {
 public:
  explicit SdlTextRenderer(SdlRenderer& renderer, size_t cacheCapacity = 1024);
  ~SdlTextRenderer() override;

  eng::FontPtr LoadFont(const std::string& path) override;
  float MeasureWidth(const eng::TextSettings& settings, std::string_view text) override;
  void Layout(const eng::TextSettings& settings, std::string_view text,
              eng::TextLayout& out) override;
  std::shared_ptr<const eng::TextImage> Render(const eng::TextSettings& settings,
                                               std::string_view text) override;

  size_t cachedCount() const { return cache_.size(); }

 private:
  struct Key {
    const eng::Font* font;
    int size, style, outline, wrap, align, spacing;
    std::string_view text;  // points into the entry's own string once stored
    bool operator==(const Key& o) const {
      return font == o.font && size == o.size && style == o.style && outline == o.outline &&
             wrap == o.wrap && align == o.align && spacing == o.spacing && text == o.text;
    }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    std::unique_ptr<std::string> text;  // stable storage for the key's view
    std::shared_ptr<const eng::TextImage> image;
    uint64_t lastUse = 0;
  };

  TTF_Font* Face(const eng::TextSettings& settings, int outline);
  static Key MakeKey(const eng::TextSettings& s, std::string_view text);
  float Width(TTF_Font* face, std::string_view text);
  void Evict();

  SdlRenderer& renderer_;
  size_t capacity_;
  std::string scratch_;  // null-terminated copies for SDL_ttf, reused
  std::unordered_map<Key, Entry, KeyHash> cache_;
  uint64_t tick_ = 0;
};

}  // namespace plat
