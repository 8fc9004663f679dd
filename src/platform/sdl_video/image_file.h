#pragma once
// Reads PNG and SVG files into RGBA surfaces (SVG rasterised at a requested size).
#include <SDL.h>

#include <string>

namespace plat {

// A new RGBA32 surface (caller frees) or null with error set. width/height of 0 keep the
// image's own size; for a PNG a requested size scales the image. Touches no device, so worker
// threads may call it.
SDL_Surface* LoadImageSurface(const std::string& path, int width, int height, std::string& error);

}  // namespace plat
