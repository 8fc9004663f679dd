/*
 * Holds one device texture and derives its grey and white images on request, caching each until
 * Rewrite replaces the pixels. The shared RendererLife is checked before device calls, since a
 * texture object may outlive its renderer. The kept surface is the master copy: Variant recolours
 * a converted copy, while Rewrite changes the surface itself.
 */
#include "platform/sdl_video/sdl_texture.h"

#include <cstring>

namespace plat {

SdlTexture::SdlTexture(std::shared_ptr<RendererLife> life, SDL_Texture* texture,
                       SDL_Surface* source, std::string name, int width, int height,
                       bool renderTarget, Reload reload)
    : eng::Texture(std::move(name), width, height, renderTarget),
      life_(std::move(life)),
      texture_(texture),
      source_(source),
      reload_(std::move(reload)) {}

SdlTexture::~SdlTexture() {
  ++life_->texturesFreed;
  if (life_->alive) {
    if (texture_) SDL_DestroyTexture(texture_);
    if (grey_) SDL_DestroyTexture(grey_);
    if (silhouette_) SDL_DestroyTexture(silhouette_);
  }
  if (source_) SDL_FreeSurface(source_);
}

SDL_Texture* SdlTexture::Variant(eng::TextureVariant variant) {
  if (variant == eng::TextureVariant::Normal || (!source_ && !reload_) || !life_->alive)
    return texture_;
  // A reference to the member, so the texture made below is cached for later calls.
  SDL_Texture*& slot = variant == eng::TextureVariant::Grey ? grey_ : silhouette_;
  if (slot) return slot;
  SDL_Surface* copy = nullptr;
  if (source_) {
    copy = SDL_ConvertSurfaceFormat(source_, SDL_PIXELFORMAT_RGBA32, 0);
  } else if (SDL_Surface* read = reload_()) {
    copy = read->format->format == SDL_PIXELFORMAT_RGBA32
               ? read
               : SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    // When read already had the right format, copy is the same surface and is freed once, further
    // down.
    if (copy != read) SDL_FreeSurface(read);
  }
  if (!copy || copy->w != width() || copy->h != height()) {
    if (copy) SDL_FreeSurface(copy);
    reload_ = nullptr;  // the pixels are gone or changed: the plain texture stands in from now on
    return texture_;
  }
  SDL_LockSurface(copy);
  for (int y = 0; y < copy->h; ++y) {
    auto* row = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
    for (int x = 0; x < copy->w; ++x) {
      Uint8* p = row + x * 4;
      if (variant == eng::TextureVariant::Grey) {
        // The weights add up to 256, so white stays 255 and pure red becomes 255 * 77 >> 8 = 76.
        // Alpha is left alone.
        auto l = Uint8((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
        p[0] = p[1] = p[2] = l;
      } else {
        p[0] = p[1] = p[2] = 255;
      }
    }
  }
  SDL_UnlockSurface(copy);
  slot = SDL_CreateTextureFromSurface(life_->renderer, copy);
  SDL_FreeSurface(copy);
  if (!slot) return texture_;
  return slot;
}

bool SdlTexture::Rewrite(std::span<const std::uint8_t> rgba) {
  if (!writable_ || !source_ || !life_->alive || source_->format->format != SDL_PIXELFORMAT_RGBA32)
    return false;
  const int rowBytes = width() * 4;
  // Rows are copied one at a time because a surface's pitch may be wider than width * 4; rgba must
  // hold width * height * 4 bytes.
  SDL_LockSurface(source_);
  for (int y = 0; y < height(); ++y)
    std::memcpy(static_cast<Uint8*>(source_->pixels) + y * source_->pitch,
                rgba.data() + y * rowBytes, rowBytes);
  SDL_UnlockSurface(source_);
  if (SDL_UpdateTexture(texture_, nullptr, source_->pixels, source_->pitch) != 0) return false;
  for (SDL_Texture** slot : {&grey_, &silhouette_}) {
    if (*slot) SDL_DestroyTexture(*slot);
    *slot = nullptr;
  }
  return true;
}

}  // namespace plat
