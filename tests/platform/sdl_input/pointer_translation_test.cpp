/*
 * Feeds hand-made SDL events through the pointer translation and checks the resulting phases, ids
 * and positions. SDL can report one tap both as touch and as mouse, so the main concern is that
 * each tap or click counts once. The last test pushes events through SDL's real queue to check the
 * pump, including a resize and a quit.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "platform/sdl_input/event_pump.h"
#include "platform/sdl_input/pointer_translation.h"

namespace {

// Motion and button events keep their fields in different members of the SDL_Event union, so the
// type decides which one is filled. Positions are in window pixels.
SDL_Event Mouse(Uint32 type, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Touch positions are fractions of the window from 0 to 1, unlike the pixels of the mouse.
SDL_Event Finger(Uint32 type, SDL_TouchID touch, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = 0;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

int Count(const eng::Input& input, eng::PointerPhase phase) {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (auto& e : input.events()) n += e.phase == phase;
  return n;
}

void Feed(eng::Input& input, const eng::Screen& screen, std::initializer_list<SDL_Event> events) {
  for (const SDL_Event& e : events) {
    eng::PointerEvent p;
    if (plat::TranslatePointerEvent(e, screen, 0, p)) input.Push(p);
  }
  // Makes the pushed events readable and replaces those of the previous frame, so a second Feed is
  // counted on its own.
  input.BeginFrame();
}

TEST(PointerTranslation, OneTapIsOneClickWhenTouchAndItsMouseCopyArrive) {
  eng::Screen screen(1080, 2340);
  // The window is half the screen's size, so window pixels are doubled: the centre (270, 585)
  // becomes (540, 1170).
  screen.SetWindowSize(540, 1170);
  eng::Input input;
  // A touch at the window's centre, and the mouse events SDL makes from it.
  Feed(input, screen,
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f),
        Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 270, 585),
        Mouse(SDL_MOUSEMOTION, SDL_TOUCH_MOUSEID, 270, 585), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f),
        Mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 270, 585)});
  // The mouse copies carry SDL_TOUCH_MOUSEID and are dropped; otherwise there would be two.
  EXPECT_EQ(Count(input, eng::PointerPhase::Down), 1);
  EXPECT_EQ(Count(input, eng::PointerPhase::Up), 1);
  ASSERT_FALSE(input.events().empty());
  EXPECT_EQ(input.events()[0].id, 0);
  EXPECT_NEAR(input.events()[0].position.x, 540, 0.5);
  EXPECT_NEAR(input.events()[0].position.y, 1170, 0.5);

  // A mouse click, and the touch events SDL makes from it.
  Feed(input, screen,
       {Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, 0), Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0),
        Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0), Mouse(SDL_MOUSEBUTTONUP, 0, 0, 0)});
  EXPECT_EQ(Count(input, eng::PointerPhase::Down), 1);
  EXPECT_EQ(Count(input, eng::PointerPhase::Up), 1);
  // The copy is the touch this time, so the event that is kept has the mouse's id.
  EXPECT_EQ(input.events()[0].id, eng::PointerEvent::kMouseId);
  EXPECT_NEAR(input.events()[0].position.y, 2340, 0.5);  // window top = screen top
}

TEST(PointerTranslation, OtherButtonsAndEventsAreNotPointers) {
  eng::Screen screen;
  eng::PointerEvent p;
  SDL_Event right = Mouse(SDL_MOUSEBUTTONDOWN, 0, 1, 1);
  // The helper always sets the left button, so it is changed afterwards.
  right.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(plat::TranslatePointerEvent(right, screen, 0, p));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  EXPECT_FALSE(plat::TranslatePointerEvent(key, screen, 0, p));
}

TEST(EventPump, QueuedSdlEventsReachTheInputAndTheScreen) {
  ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
  eng::Screen screen(1080, 2340);
  // Window and screen have the same size at first, so only the y axis is turned round: 2340 - 2240
  // = 100.
  screen.SetWindowSize(1080, 2340);
  eng::Input input;
  SDL_Event events[] = {Mouse(SDL_MOUSEBUTTONDOWN, 0, 100, 2240),
                        Mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 5, 5),
                        Mouse(SDL_MOUSEBUTTONUP, 0, 100, 2240)};
  for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1);
  // Queued after the clicks, so they must still be translated with the old size. With the new one,
  // x = 100 would become 200.
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 540;
  resize.window.data2 = 1170;
  SDL_PushEvent(&resize);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);

  plat::PumpResult r = plat::PumpEvents(input, screen, 1.5);
  input.BeginFrame();
  EXPECT_TRUE(r.quit);
  EXPECT_EQ(screen.windowWidth(), 540);
  // Three button events went in; the one marked as a copy of a touch is dropped.
  ASSERT_EQ(input.events().size(), 2u);
  EXPECT_EQ(input.events()[0].position, (eng::Vec2{100, 100}));
  // The time handed to PumpEvents is stamped on the event.
  EXPECT_DOUBLE_EQ(input.events()[0].time, 1.5);
  SDL_Quit();
}

}  // namespace
