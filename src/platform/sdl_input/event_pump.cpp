/*
 * Drains SDL's queue in one call, sorting events into the quit flag, the screen's size and pointer
 * pushes; the rest are dropped.
 */
#include "platform/sdl_input/event_pump.h"

#include <SDL.h>

#include "platform/sdl_input/pointer_translation.h"

namespace plat {

PumpResult PumpEvents(eng::Input& input, eng::Screen& screen, double time) {
  PumpResult result;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      result.quit = true;
      continue;
    }
    // Applied in queue order, so pointer events behind a resize are mapped with the new size.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      screen.SetWindowSize(e.window.data1, e.window.data2);
      continue;
    }
    eng::PointerEvent p;
    if (TranslatePointerEvent(e, screen, time, p)) input.Push(p);
  }
  return result;
}

}  // namespace plat
