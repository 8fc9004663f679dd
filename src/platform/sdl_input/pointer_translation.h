#pragma once
// SDL mouse and touch events to the engine's one pointer stream. SDL copies each touch as a mouse
// event (which == SDL_TOUCH_MOUSEID) and, where asked, each mouse press as a touch
// (touchId == SDL_MOUSE_TOUCHID); those copies are dropped so that one tap is one click.
#include <SDL.h>

#include "engine/device/screen.h"
#include "engine/input/pointer_event.h"

namespace plat {

// Fills out and returns true when event is a pointer event for the game (left mouse button,
// mouse motion, finger down / motion / up). Window coordinates map to screen pixels through
// screen (its window size must be the window's size in the units of mouse events).
bool TranslatePointerEvent(const SDL_Event& event, const eng::Screen& screen, double time,
                           eng::PointerEvent& out);

}  // namespace plat
