/*
 * Passes the link to SDL_OpenURL and turns a failure into a logged warning and a false result.
 */
#include "platform/sdl_device/sdl_url_opener.h"

#include <SDL.h>

#include "engine/core/debug_log.h"

namespace plat {

bool SdlUrlOpener::OpenValidated(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    eng::DebugLog::Warning(std::string("Could not open the link in the browser: ") +
                           SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace plat
