/*
 * Brings SDL, SDL_image and SDL_ttf up together and takes them down in reverse order.
 */
#include "platform/sdl_video/sdl_system.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>

namespace plat {

SdlSystem::SdlSystem(bool headless) : headless_(headless) {
  if (headless) {
    // The final 1 replaces a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Linear filtering for scaled sprites and the letterboxed screen.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) {
    // A constructor that throws never gets its destructor run, so the libraries already started
    // are stopped here; the message is copied first.
    std::string message = std::string("SDL_ttf could not start: ") + TTF_GetError();
    IMG_Quit();
    SDL_Quit();
    throw std::runtime_error(message);
  }
}

SdlSystem::~SdlSystem() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

std::string SdlSystem::PrefPath() {
  char* path = SDL_GetPrefPath("Ombrel", "Ombrel");
  if (!path) return {};
  std::string out(path);
  SDL_free(path);
  return out;
}

}  // namespace plat
