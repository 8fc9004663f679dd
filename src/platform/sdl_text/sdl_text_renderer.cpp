/*
 * Measures, wraps and rasterises text with SDL_ttf and caches the finished images. Render looks up
 * the settings and text in cache_; on a miss it opens a face through Face, has Layout break the
 * text into lines, and draws those lines once for the fill and once more for an outline. Faces
 * live in the font object, images in the cache, and tick_ orders the cache entries by use for
 * Evict. scratch_ is a shared buffer that Width and Render overwrite, so its content does not
 * outlast a call.
 */
#include "platform/sdl_text/sdl_text_renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/debug_log.h"
#include "platform/sdl_video/sdl_renderer.h"

namespace plat {
namespace {

// Owns its faces. A null face records a failed open, hence the test before closing.
class SdlFont final : public eng::Font {
 public:
  SdlFont(std::string name, std::string path) : eng::Font(std::move(name), std::move(path)) {}
  ~SdlFont() override {
    for (auto& [key, face] : faces)
      if (face) TTF_CloseFont(face);
  }
  std::map<int64_t, TTF_Font*> faces;  // (size, style, outline) -> face
};

// The result goes into both the face key and the image key.
int StyleBits(const eng::TextSettings& s) {
  return (s.bold ? TTF_STYLE_BOLD : 0) | (s.italic ? TTF_STYLE_ITALIC : 0);
}

// Tells the later bytes of a UTF-8 character from its first: "é" is C3 A9, where A9 masks to 80
// and C3 to C0.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

SdlTextRenderer::SdlTextRenderer(SdlRenderer& renderer, size_t cacheCapacity)
    : renderer_(renderer), capacity_(cacheCapacity) {}

SdlTextRenderer::~SdlTextRenderer() = default;

eng::FontPtr SdlTextRenderer::LoadFont(const std::string& path) {
  // Open once to check the file; the faces of each size are opened on first use.
  TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
  if (!probe) {
    eng::DebugLog::Error("Could not open the font '" + path + "': " + TTF_GetError());
    return nullptr;
  }
  auto font = std::make_shared<SdlFont>(std::filesystem::path(path).stem().string(), path);
  // This is the key Face builds for size 16, no style and no outline, so the probe is reused and
  // closed with the font.
  font->faces[(int64_t(16) << 16)] = probe;
  return font;
}

TTF_Font* SdlTextRenderer::Face(const eng::TextSettings& s, int outline) {
  if (!s.font) return nullptr;
  // Faces are added on demand even though callers hold the font as const. The font must come from
  // LoadFont, as the cast is not checked.
  auto* font = static_cast<SdlFont*>(const_cast<eng::Font*>(s.font));
  int size = std::clamp(s.pixelSize, 1, 1000);
  int style = StyleBits(s);
  // Each part keeps to its own bits: size 24, bold, outline 2 gives (24 << 16) | (1 << 8) | 2. The
  // clamp keeps the outline out of the style bits.
  int64_t key =
      (int64_t(size) << 16) | (int64_t(style) << 8) | int64_t(std::clamp(outline, 0, 255));
  auto it = font->faces.find(key);
  if (it != font->faces.end()) return it->second;
  TTF_Font* face = TTF_OpenFont(font->path().c_str(), size);
  if (face) {
    TTF_SetFontStyle(face, style);
    TTF_SetFontOutline(face, outline);
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
  }
  // Stored even when null, so a size that failed to open is not tried again on each call.
  font->faces[key] = face;
  return face;
}

float SdlTextRenderer::Width(TTF_Font* face, std::string_view text) {
  if (text.empty() || !face) return 0;
  // SDL_ttf needs a terminating zero, which a string_view does not promise.
  scratch_.assign(text);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, scratch_.c_str(), &w, &h) != 0) return 0;
  return float(w);
}

float SdlTextRenderer::MeasureWidth(const eng::TextSettings& s, std::string_view text) {
  return Width(Face(s, 0), text);
}

// Lines are byte ranges into text, end excluded, so they hold only as long as the caller's text
// does. The outline has no part in the measures.
void SdlTextRenderer::Layout(const eng::TextSettings& s, std::string_view text,
                             eng::TextLayout& out) {
  out.lines.clear();
  out.width = out.height = out.lineHeight = out.ascent = 0;
  TTF_Font* face = Face(s, 0);
  if (!face) return;
  out.lineHeight = float(TTF_FontLineSkip(face)) * s.lineSpacing;
  out.ascent = float(TTF_FontAscent(face));
  // Trailing spaces do not count towards the width, so they do not shift aligned lines; dropping
  // '\r' lets "\r\n" text work.
  auto addLine = [&](size_t begin, size_t end) {
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\r')) --end;
    eng::TextLine line;
    line.begin = begin;
    line.end = end;
    line.width = Width(face, text.substr(begin, end - begin));
    line.top = float(out.lines.size()) * out.lineHeight;
    out.lines.push_back(line);
  };
  size_t paragraph = 0;
  // The <= gives text that ends in a newline its last empty line: "a\n" makes two lines, and empty
  // text makes one.
  while (paragraph <= text.size()) {
    size_t nl = text.find('\n', paragraph);
    size_t pend = nl == std::string_view::npos ? text.size() : nl;
    size_t start = paragraph;
    if (s.wrapWidth > 0) {
      // Greedy: take words while they fit; a word wider than the box is cut between characters.
      while (start < pend) {
        // fitEnd is the end of the longest run of whole words known to fit. If 5 characters fit,
        // "aa bb cc" tries "aa", "aa bb", then the whole; the last is too wide, so the line is "aa
        // bb" and the next starts at "cc".
        size_t fitEnd = start, pos = start;
        for (;;) {
          size_t next = text.find(' ', pos);
          if (next == std::string_view::npos || next > pend) next = pend;
          if (Width(face, text.substr(start, next - start)) > s.wrapWidth) break;
          fitEnd = next;
          if (next == pend) break;
          pos = next + 1;
        }
        if (fitEnd == start) {
          // The first word alone is wider than the box: cut it after the last character that
          // fits (at least one character, so the loop always advances).
          size_t cut = start;
          for (size_t c = start; c < pend;) {
            // n moves past whole characters, so a cut never splits a multi-byte one.
            size_t n = c + 1;
            while (n < pend && IsContinuation(static_cast<unsigned char>(text[n]))) ++n;
            if (cut > start && Width(face, text.substr(start, n - start)) > s.wrapWidth) break;
            cut = c = n;
          }
          fitEnd = cut;
        }
        addLine(start, fitEnd);
        start = fitEnd;
        while (start < pend && text[start] == ' ') ++start;
      }
      if (paragraph == pend) addLine(paragraph, pend);  // empty paragraph keeps its line
    } else {
      addLine(paragraph, pend);
    }
    if (nl == std::string_view::npos) break;
    paragraph = nl + 1;
  }
  for (auto& l : out.lines) out.width = std::max(out.width, l.width);
  // A second pass, because alignment is relative to the widest line and not to wrapWidth. Centring
  // rounds down to whole pixels: a line of 45 in 100 starts at 27.
  for (auto& l : out.lines) {
    if (s.align == eng::TextHAlign::Center)
      l.x = std::floor((out.width - l.width) * 0.5f);
    else if (s.align == eng::TextHAlign::Right)
      l.x = out.width - l.width;
  }
  // The last line counts with the face's height, not the line step: 3 lines of step 20 and height
  // 18 make 58.
  if (!out.lines.empty())
    out.height = out.lineHeight * float(out.lines.size() - 1) + float(TTF_FontHeight(face));
}

// The key only views text, so a lookup copies nothing, but a stored key needs text that lives as
// long as its entry. Spacing is kept in hundredths: 1.2 and 1.204 both give 120 and share an
// image.
SdlTextRenderer::Key SdlTextRenderer::MakeKey(const eng::TextSettings& s, std::string_view text) {
  return {s.font,
          s.pixelSize,
          StyleBits(s),
          s.outlinePixels,
          int(std::lround(s.wrapWidth)),
          int(s.align),
          int(std::lround(s.lineSpacing * 100)),
          text};
}

size_t SdlTextRenderer::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<std::string_view>()(k.text);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<const void*>()(k.font));
  mix(size_t(k.size));
  // Style is at most 3 and fills bits 1 and 2, so align from bit 4 up does not overlap it.
  mix(size_t(k.style) << 1 | size_t(k.align) << 4);
  mix(size_t(k.outline));
  mix(size_t(k.wrap));
  mix(size_t(k.spacing));
  return h;
}

std::shared_ptr<const eng::TextImage> SdlTextRenderer::Render(const eng::TextSettings& s,
                                                              std::string_view text) {
  if (text.empty() || !s.font) return nullptr;
  ++tick_;
  auto it = cache_.find(MakeKey(s, text));
  if (it != cache_.end()) {
    it->second.lastUse = tick_;
    return it->second.image;
  }
  TTF_Font* face = Face(s, 0);
  if (!face) return nullptr;
  auto image = std::make_shared<eng::TextImage>();
  Layout(s, text, image->layout);
  const eng::TextLayout& layout = image->layout;
  // At least one pixel each way, since text such as "\n" has no width.
  int w = std::max(1, int(std::ceil(layout.width))), h = std::max(1, int(std::ceil(layout.height)));
  // Draws the one layout with face f on a transparent block, pad pixels larger on each side. Runs
  // are not shifted by pad: an outlined run already includes its border, and fillOffset moves the
  // fill inwards instead.
  auto rasterise = [&](TTF_Font* f, int pad) -> SDL_Surface* {
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, w + 2 * pad, h + 2 * pad, 32, SDL_PIXELFORMAT_RGBA32);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0);
    for (const eng::TextLine& line : layout.lines) {
      if (line.end <= line.begin) continue;
      scratch_.assign(text.substr(line.begin, line.end - line.begin));
      SDL_Surface* run = TTF_RenderUTF8_Blended(f, scratch_.c_str(), SDL_Color{255, 255, 255, 255});
      if (!run) continue;
      // Copies the run's pixels with their alpha instead of blending them into the empty block.
      SDL_SetSurfaceBlendMode(run, SDL_BLENDMODE_NONE);
      SDL_Rect dst{int(line.x), int(line.top), run->w, run->h};
      SDL_BlitSurface(run, nullptr, block, &dst);
      SDL_FreeSurface(run);
    }
    return block;
  };
  image->fill = renderer_.CreateStaticTexture(rasterise(face, 0), "text");
  image->width = float(w);
  image->height = float(h);
  if (s.outlinePixels > 0) {
    // Without an outline face the image keeps its fill, size and zero shift.
    if (TTF_Font* outlineFace = Face(s, s.outlinePixels)) {
      image->outline =
          renderer_.CreateStaticTexture(rasterise(outlineFace, s.outlinePixels), "text-outline");
      image->width = float(w + 2 * s.outlinePixels);
      image->height = float(h + 2 * s.outlinePixels);
      image->fillOffset = {float(s.outlinePixels), float(s.outlinePixels)};
    }
  }
  // Images are shared, so one dropped here lives on for whoever still holds it.
  if (cache_.size() >= capacity_) Evict();
  Entry entry;
  // The string sits on the heap so that its characters stay put when entry is moved; a short
  // string held directly would move with it and leave the key's view dangling.
  entry.text = std::make_unique<std::string>(text);
  entry.image = image;
  entry.lastUse = tick_;
  // Built from the entry's own copy, not the caller's text, and before entry is moved away.
  Key key = MakeKey(s, *entry.text);
  cache_.emplace(key, std::move(entry));
  return image;
}

void SdlTextRenderer::Evict() {
  // Drop the least recently used half.
  std::vector<uint64_t> uses;
  uses.reserve(cache_.size());
  for (auto& [k, e] : cache_) uses.push_back(e.lastUse);
  // Finds the middle value without a full sort. Uses 1, 2, 3, 4 give a cutoff of 3, so 1 and 2 go.
  // A tick marks at most one entry, so no two are equal.
  std::nth_element(uses.begin(), uses.begin() + long(uses.size() / 2), uses.end());
  uint64_t cutoff = uses[uses.size() / 2];
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastUse < cutoff)
      it = cache_.erase(it);
    else
      ++it;
  }
}

}  // namespace plat
