/*
 * Decodes an image through SDL_image and hands back one RGBA32 surface; an SVG gets its size while
 * being rasterised, other images by a scaling blit afterwards.
 */
#include "platform/sdl_video/image_file.h"

#include <SDL_image.h>

namespace plat {
namespace {
bool IsSvgPath(const std::string& path) {
  return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}
}  // namespace

SDL_Surface* LoadImageSurface(const std::string& path, int width, int height, std::string& error) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* loaded = nullptr;
  // One side is enough for an SVG, while the scaling below needs both. The sized loader leaves rw
  // open, hence the close; IMG_Load_RW closes it itself because of the 1.
  if (IsSvgPath(path) && (width > 0 || height > 0)) {
    loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
  } else {
    loaded = IMG_Load_RW(rw, 1);
  }
  if (!loaded) {
    error = IMG_GetError();
    return nullptr;
  }
  // The decoders mostly give RGBA already: convert only what is not.
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
      error = SDL_GetError();
      return nullptr;
    }
  }
  if (!IsSvgPath(path) && width > 0 && height > 0 && (rgba->w != width || rgba->h != height)) {
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (scaled) {
      // Copies pixels with their alpha unchanged. Blending onto the empty surface would darken
      // them: red 200 at alpha 128 would come out near 100.
      SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
      SDL_BlitScaled(rgba, nullptr, scaled, nullptr);
      SDL_FreeSurface(rgba);
      rgba = scaled;
    }
  }
  return rgba;
}

}  // namespace plat
