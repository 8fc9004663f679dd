/*
 * Reduces mouse and finger events to a Down, Move or Up with an id and a screen position. Both
 * kinds end in WindowToScreen, so both must reach it in the same window units. out counts only
 * when true is returned, as time is written before the event is known to fit.
 */
#include "platform/sdl_input/pointer_translation.h"

namespace plat {

bool TranslatePointerEvent(const SDL_Event& e, const eng::Screen& screen, double time,
                           eng::PointerEvent& out) {
  out.time = time;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      out.phase = e.type == SDL_MOUSEBUTTONDOWN ? eng::PointerPhase::Down : eng::PointerPhase::Up;
      out.id = eng::PointerEvent::kMouseId;
      out.position = screen.WindowToScreen({float(e.button.x), float(e.button.y)});
      return true;
    case SDL_MOUSEMOTION:
      // No button is checked, so moves arrive while hovering too.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      out.phase = eng::PointerPhase::Move;
      out.id = eng::PointerEvent::kMouseId;
      out.position = screen.WindowToScreen({float(e.motion.x), float(e.motion.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      out.phase = e.type == SDL_FINGERDOWN ? eng::PointerPhase::Down
                  : e.type == SDL_FINGERUP ? eng::PointerPhase::Up
                                           : eng::PointerPhase::Move;
      // Finger ids are >= 0 on every SDL back end; keep them clear of the mouse id.
      out.id = e.tfinger.fingerId < 0 ? -e.tfinger.fingerId : e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window: x 0.5 in a window 800 wide becomes
      // 400.
      out.position = screen.WindowToScreen(
          {e.tfinger.x * float(screen.windowWidth()), e.tfinger.y * float(screen.windowHeight())});
      return true;
    default:
      return false;
  }
}

}  // namespace plat
