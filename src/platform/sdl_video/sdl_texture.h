#pragma once
// The SDL side of an eng::Texture: the device texture, the derived grey and silhouette images
// (made on first use from the kept pixels, or from pixels read again where the texture knows how)
// and a shared flag that tells whether the renderer still lives (SDL frees every texture with
// its renderer).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace plat {

struct RendererLife {
  SDL_Renderer* renderer = nullptr;
  bool alive = true;
  uint64_t texturesFreed = 0;  // a freed texture's address may come back holding other pixels
};

class SdlTexture final : public eng::Texture {
 public:
  // Reads the texture's pixels again (a new RGBA surface the caller frees, null on failure).
  using Reload = std::function<SDL_Surface*()>;
  // Takes ownership of texture and of source (the RGBA pixels kept for variants; may be null).
  // Without a source, reload (when given) gives the pixels for a variant when one is first asked.
  SdlTexture(std::shared_ptr<RendererLife> life, SDL_Texture* texture, SDL_Surface* source,
             std::string name, int width, int height, bool renderTarget, Reload reload = nullptr);
  ~SdlTexture() override;

  SDL_Texture* handle() const { return texture_; }
  // The device texture of a variant; the normal one when the variant can not be made.
  SDL_Texture* Variant(eng::TextureVariant variant);

  // Textures made from code's pixels take new pixels through Rewrite; others refuse them.
  void SetWritable() { writable_ = true; }
  // Writes width x height RGBA pixels (rows from the top) to the device and the kept source;
  // the derived variants are made again on their next use. False when not writable.
  bool Rewrite(std::span<const std::uint8_t> rgba);

 private:
  std::shared_ptr<RendererLife> life_;
  SDL_Texture* texture_;
  SDL_Surface* source_;
  Reload reload_;
  SDL_Texture* grey_ = nullptr;
  SDL_Texture* silhouette_ = nullptr;
  bool writable_ = false;
};

}  // namespace plat
