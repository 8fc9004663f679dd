#include "platform/sdl_video/sdl_renderer.h"

#include "engine/render/memory_texture.h"
#include "platform/sdl_video/rect_triangles.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace plat {
namespace {
Uint8 ToByte(float v) { return Uint8(std::lround(eng::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(eng::Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
SDL_BlendMode ToSdl(eng::BlendMode b) {
  switch (b) {
    case eng::BlendMode::Alpha:
      return SDL_BLENDMODE_BLEND;
    case eng::BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case eng::BlendMode::Multiply:
      return SDL_BLENDMODE_MUL;
    case eng::BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case eng::BlendMode::Modulate:
      return SDL_BLENDMODE_MOD;
  }
  return SDL_BLENDMODE_BLEND;
}
[[noreturn]] void Fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}
}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateHeadless(int w, int h) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->screenW_ = w;
  r->screenH_ = h;
  r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!r->surface_) Fail("Could not make the offscreen screen");
  r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) Fail("Could not make the software renderer");
  r->life_ = std::make_shared<RendererLife>(RendererLife{r->renderer_, true});
  r->software_ = true;
  return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title,
                                                         eng::Screen& screen) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  r->screen_ = &screen;
  r->screenW_ = screen.width();
  r->screenH_ = screen.height();
  // Fit the portrait screen into most of the display's height.
  SDL_Rect usable{0, 0, 1280, 800};
  SDL_GetDisplayUsableBounds(0, &usable);
  int winH = std::max(320, int(usable.h * 0.9f));
  int winW = std::max(160, int(float(winH) * r->screenW_ / float(r->screenH_)));
  r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW,
                                winH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!r->window_) Fail("Could not open the window");
  r->renderer_ = SDL_CreateRenderer(
      r->window_, -1,
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
  if (!r->renderer_) r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!r->renderer_) Fail("Could not make a renderer for the window");
  r->life_ = std::make_shared<RendererLife>(RendererLife{r->renderer_, true});
  SDL_RendererInfo info;
  r->software_ =
      SDL_GetRendererInfo(r->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_AddEventWatch(&SdlRenderer::WatchWindow, r.get());
  SDL_GetWindowSize(r->window_, &winW, &winH);
  screen.SetWindowSize(winW, winH);
  return r;
}

int SdlRenderer::WatchWindow(void* self, SDL_Event* event) {
  auto* r = static_cast<SdlRenderer*>(self);
  if (event->type == SDL_WINDOWEVENT && r->window_ &&
      event->window.windowID == SDL_GetWindowID(r->window_))
    r->redraw_ = true;
  return 0;
}

SdlRenderer::~SdlRenderer() {
  if (window_) SDL_DelEventWatch(&SdlRenderer::WatchWindow, this);
  if (life_) life_->alive = false;  // SDL frees every texture with the renderer
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

float SdlRenderer::TargetHeight() const {
  return target_ ? float(target_->height()) : float(screenH_);
}

void SdlRenderer::BeginFrame(eng::Color clear) {
  batches_ = 0;
  target_ = nullptr;
  clips_.clear();
  frame_.Reset();
  inFrame_ = true;
  Clear(clear);
}

void SdlRenderer::SetWindowView() {
  // The game's screen is drawn straight into the window, scaled once into its letterboxed
  // viewport: black bars around it, the game's coordinates inside.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_Rect view = WindowViewport();
  SDL_RenderSetViewport(renderer_, &view);
  SDL_RenderSetScale(renderer_, float(view.w) / float(screenW_), float(view.h) / float(screenH_));
}

void SdlRenderer::Drawn() {
  if (inFrame_) return;
  // Drawing between frames (into a mask, say) goes to the device at once, and may change what
  // the next frame shows even where that frame draws as the last did.
  between_.Replay(renderer_, 0, false);
  between_.Reset();
  changedOffRecord_ = true;
}

void SdlRenderer::ShowFrame() {
  // Headless the screen surface keeps the last frame drawn; a window keeps the last one shown,
  // though the system may lose it (uncovered, resized): then, and every half second, draw anew.
  SDL_Rect view = window_ ? WindowViewport() : SDL_Rect{0, 0, screenW_, screenH_};
  Uint64 now = SDL_GetTicks64();
  bool same = !redraw_ && !changedOffRecord_ && drawnUpTo_ == 0 &&
              (!window_ || now - shownAt_ < 500) && life_->texturesFreed == shownFreed_ &&
              view.x == shownViewport_.x && view.y == shownViewport_.y &&
              view.w == shownViewport_.w && view.h == shownViewport_.h && frame_.SameAs(shown_);
  if (!same) {
    redraw_ = false;
    changedOffRecord_ = false;
    shownAt_ = now;
    shownFreed_ = life_->texturesFreed;
    shownViewport_ = view;
    if (drawnUpTo_ == 0) StartDrawing();
    frame_.Replay(renderer_, drawnUpTo_);
    if (window_) {
      SDL_RenderPresent(renderer_);
      ResetWindowView();
    }
    std::swap(frame_, shown_);
  }
  frame_.Reset();
  drawnUpTo_ = 0;
}

void SdlRenderer::StartDrawing() {
  SDL_SetRenderTarget(renderer_, nullptr);
  if (window_)
    SetWindowView();
  else
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::DrawSoFar() {
  if (drawnUpTo_ == 0) StartDrawing();
  frame_.Replay(renderer_, drawnUpTo_, false);
  drawnUpTo_ = frame_.size();
}

SDL_Rect SdlRenderer::WindowViewport() const {
  // The output size is the window's drawable area (larger than its size on a high-density display).
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  eng::Screen fit(screenW_, screenH_);
  fit.SetWindowSize(std::max(1, outW), std::max(1, outH));
  eng::Rect v = fit.Viewport();
  return {int(std::lround(v.x)), int(std::lround(v.y)), std::max(1, int(std::lround(v.w))),
          std::max(1, int(std::lround(v.h)))};
}

void SdlRenderer::EndFrame() {
  Flush();
  if (target_) SetRenderTarget(nullptr);
  lastBatches_ = batches_;
  inFrame_ = false;
  ShowFrame();
}

void SdlRenderer::ResetWindowView() {
  // Between frames the device sees the whole window, as anyone reading it expects.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
}

SDL_Texture* SdlRenderer::Resolve(const eng::DrawState& state) {
  if (!state.texture) return nullptr;
  // Textures are made by this renderer only, so the cast is safe.
  auto* t = static_cast<SdlTexture*>(const_cast<eng::Texture*>(state.texture));
  return t->Variant(state.variant);
}

void SdlRenderer::Prepare(SDL_Texture* texture, eng::BlendMode blend, size_t vertexCount) {
  if (!vertices_.empty() &&
      (texture != batchTexture_ || blend != batchBlend_ || vertices_.size() + vertexCount > 65536))
    Flush();
  batchTexture_ = texture;
  batchBlend_ = blend;
}

bool SdlRenderer::CopyRect(SDL_Texture* tex, const eng::DrawState& state, const eng::Vec2 c[4],
                           const eng::Vec2 uv[4], eng::Color color) {
  // Only quads whose corners and UVs both run along the axes are plain rect copies.
  if (c[0].y != c[1].y || c[1].x != c[2].x || c[2].y != c[3].y || c[3].x != c[0].x) return false;
  if (uv[0].y != uv[1].y || uv[1].x != uv[2].x || uv[2].y != uv[3].y || uv[3].x != uv[0].x)
    return false;
  Flush();
  float th = TargetHeight();
  float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  // Whole-pixel edges, so that quads sharing an edge leave no seam between them.
  float left = std::round(x0), right = std::round(x1), top = std::round(th - y1),
        bottom = std::round(th - y0);
  SDL_FRect dst{left, top, right - left, bottom - top};
  if (dst.w <= 0 || dst.h <= 0) return true;
  SDL_Color col = ToSdl(color);
  if (!tex) {
    Record().Fill(ToSdl(state.blend), col, dst);
    Drawn();
    ++batches_;
    return true;
  }
  // The lower-left corner maps to the lower-left of the image unless the quad is mirrored.
  bool flipX = (c[1].x < c[0].x) != (uv[1].x < uv[0].x);
  bool flipY = (c[3].y < c[0].y) != (uv[3].y > uv[0].y);
  int tw = 0, tht = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &tht);
  float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
  float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
  SDL_Rect src{int(std::lround(u0 * tw)), int(std::lround(v0 * tht)),
               int(std::lround((u1 - u0) * tw)), int(std::lround((v1 - v0) * tht))};
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  Record().Copy(tex, ToSdl(state.blend), col, src, dst, SDL_RendererFlip(flip));
  Drawn();
  ++batches_;
  return true;
}

void SdlRenderer::DrawQuad(const eng::DrawState& state, const eng::Vec2 corners[4],
                           const eng::Vec2 uvs[4], eng::Color color) {
  SDL_Texture* tex = Resolve(state);
  if (state.texture && !tex) return;
  // The software renderer blits rects far faster than it fills triangles.
  if (software_ && CopyRect(tex, state, corners, uvs, color)) return;
  Prepare(tex, state.blend, 4);
  int base = int(vertices_.size());
  SDL_Color c = ToSdl(color);
  float th = TargetHeight();
  for (int i = 0; i < 4; ++i)
    vertices_.push_back({{corners[i].x, th - corners[i].y}, c, {uvs[i].x, uvs[i].y}});
  int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quad, quad + 6);
}

void SdlRenderer::DrawGeometry(const eng::DrawState& state, std::span<const eng::Vertex> vertices,
                               std::span<const int> indices) {
  SDL_Texture* tex = Resolve(state);
  if (state.texture && !tex) return;
  // Whole triangles only: one bad index drops its triangle, never shifts the ones after it.
  // No indices: the vertices are the triangles, in order.
  triangles_.clear();
  if (indices.empty()) {
    for (int i = 0; i + 3 <= int(vertices.size()); i += 3) triangles_.push_back({i, i + 1, i + 2});
  } else {
    for (size_t t = 0; t + 3 <= indices.size(); t += 3) {
      bool ok = true;
      for (size_t k = 0; k < 3; ++k)
        ok = ok && indices[t + k] >= 0 && size_t(indices[t + k]) < vertices.size();
      if (ok) triangles_.push_back({indices[t], indices[t + 1], indices[t + 2]});
    }
  }
  int base = -1;  // where this mesh's vertices start in the batch; -1 until they are in it
  float th = TargetHeight();
  for (size_t t = 0; t < triangles_.size(); ++t) {
    // The software renderer fills large textured triangles with the wrong texels: rectangles are
    // copies.
    RectQuad quad;
    if (software_ && t + 1 < triangles_.size() &&
        MatchRect(vertices, triangles_[t].data(), triangles_[t + 1].data(), quad) &&
        CopyRect(tex, state, quad.corners, quad.uvs, quad.color)) {
      base = -1;  // the copy flushed the batch
      ++t;
      continue;
    }
    if (base < 0) {
      Prepare(tex, state.blend, vertices.size());
      base = int(vertices_.size());
      for (const eng::Vertex& v : vertices)
        vertices_.push_back({{v.position.x, th - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    for (int k : triangles_[t]) indices_.push_back(base + k);
  }
}

void SdlRenderer::Flush() {
  if (vertices_.empty()) return;
  Record().Geometry(batchTexture_, ToSdl(batchBlend_), vertices_, indices_);
  Drawn();
  ++batches_;
  vertices_.clear();
  indices_.clear();
}

void SdlRenderer::Clear(eng::Color color) {
  Flush();
  Record().Clear(ToSdl(color), !target_);
  Drawn();
}

void SdlRenderer::ApplyClip() {
  Record().Clip(clips_.empty() ? nullptr : &clips_.back());
  Drawn();
}

void SdlRenderer::PushClipRect(eng::Rect r) {
  Flush();
  float th = TargetHeight();
  int x0 = int(std::floor(r.x)), x1 = int(std::ceil(r.x + r.w));
  int y0 = int(std::floor(th - (r.y + r.h))), y1 = int(std::ceil(th - r.y));
  SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (!clips_.empty()) {
    SDL_Rect out;
    if (!SDL_IntersectRect(&clips_.back(), &rect, &out)) out = {rect.x, rect.y, 0, 0};
    rect = out;
  }
  // SDL treats an empty clip rect as no clip: keep a one-pixel rect off the target instead.
  if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
  clips_.push_back(rect);
  ApplyClip();
}

void SdlRenderer::PopClipRect() {
  if (clips_.empty()) return;
  Flush();
  clips_.pop_back();
  ApplyClip();
}

eng::TexturePtr SdlRenderer::CreateRenderTarget(int width, int height, const std::string& name) {
  if (width <= 0 || height <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     width, height);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // A new target starts transparent (the device leaves its pixels undefined).
  Flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  return std::make_shared<SdlTexture>(life_, t, nullptr, name, width, height, true);
}

void SdlRenderer::SetRenderTarget(const eng::Texture* target) {
  if (target == target_) return;
  if (target && !target->isRenderTarget()) return;
  Flush();
  target_ = target;
  clips_.clear();
  SDL_Texture* t = target ? static_cast<const SdlTexture*>(target)->handle() : nullptr;
  Record().Target(t);
  Drawn();
  ApplyClip();
}

eng::TexturePtr SdlRenderer::CreateTexture(SDL_Surface* surface, const std::string& name,
                                           SdlTexture::Reload reload) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  int w = surface->w, h = surface->h;
  if (!t || reload) {
    SDL_FreeSurface(surface);
    surface = nullptr;
  }
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_shared<SdlTexture>(life_, t, surface, name, w, h, false, std::move(reload));
}

eng::TexturePtr SdlRenderer::CreateStaticTexture(SDL_Surface* surface, const std::string& name) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  int w = surface->w, h = surface->h;
  SDL_FreeSurface(surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return std::make_shared<SdlTexture>(life_, t, nullptr, name, w, h, false);
}

eng::TexturePtr SdlRenderer::CreatePixelTexture(int width, int height,
                                                std::span<const std::uint8_t> rgba,
                                                const std::string& name) {
  if (!eng::IsPixelBufferOf(width, height, rgba)) return nullptr;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     width, height);
  if (!t) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  auto texture = std::make_shared<SdlTexture>(life_, t, surface, name, width, height, false);
  texture->SetWritable();
  if (!texture->Rewrite(rgba)) return nullptr;
  return texture;
}

bool SdlRenderer::UpdatePixelTexture(eng::Texture& texture, std::span<const std::uint8_t> rgba) {
  auto* sdl = dynamic_cast<SdlTexture*>(&texture);
  if (!sdl || !eng::IsPixelBufferOf(texture.width(), texture.height(), rgba)) return false;
  // A texture drawn earlier in this frame must show its old pixels there: what the frame drew so
  // far goes to the device now. And the screen must show the new pixels, however alike the
  // next frame draws.
  Flush();
  if (inFrame_) DrawSoFar();
  changedOffRecord_ = true;
  return sdl->Rewrite(rgba);
}

SDL_Surface* SdlRenderer::ReadScreen() {
  Flush();
  if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
  // The window holds the screen at the window's scale: read its viewport and scale it back.
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_Rect view = WindowViewport();
  SDL_Surface* shown =
      SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, screenW_, screenH_, 32, SDL_PIXELFORMAT_RGBA32);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  SDL_RenderSetScale(renderer_, 1, 1);
  SDL_RenderSetViewport(renderer_, nullptr);
  bool ok = shown && out &&
            SDL_RenderReadPixels(renderer_, &view, SDL_PIXELFORMAT_RGBA32, shown->pixels,
                                 shown->pitch) == 0;
  SDL_RenderSetViewport(renderer_, &viewport);
  SDL_RenderSetScale(renderer_, sx, sy);
  SDL_SetRenderTarget(renderer_, previous);
  ApplyClip();
  if (ok) {
    SDL_SetSurfaceBlendMode(shown, SDL_BLENDMODE_NONE);
    ok = SDL_BlitScaled(shown, nullptr, out, nullptr) == 0;
  }
  if (shown) SDL_FreeSurface(shown);
  if (!ok && out) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  return out;
}

bool SdlRenderer::ReadTargetPixel(const eng::Texture& target, int x, int y, eng::Color& out) {
  if (!target.isRenderTarget() || x < 0 || y < 0 || x >= target.width() || y >= target.height())
    return false;
  Flush();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, static_cast<const SdlTexture&>(target).handle());
  SDL_Rect pixel{x, y, 1, 1};
  uint8_t rgba[4] = {0, 0, 0, 0};
  int rc = SDL_RenderReadPixels(renderer_, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, 4);
  SDL_SetRenderTarget(renderer_, previous);
  ApplyClip();
  if (rc != 0) return false;
  out = eng::Color::FromRgba8(rgba[0], rgba[1], rgba[2], rgba[3]);
  return true;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
  SDL_Surface* s = ReadScreen();
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace plat
