/*
 * Checks the phase each finger reports from frame to frame, and that the mouse is kept apart from
 * the touches. Events are pushed, BeginFrame applies them, and the phase is read afterwards. A
 * finished touch stays listed for one frame so that its last phase can be seen, and the next
 * BeginFrame removes it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

eng::PointerEvent Ev(eng::PointerPhase phase, int64_t id, float x, float y) {
  return {phase, id, {x, y}, 0};
}

// EXPECT_EQ does not stop the test, so an empty list must be handled before front() is called on
// it. The fallback value cannot hide the problem, because the size check has already failed.
eng::TouchPhase OnlyPhase(const eng::Input& input) {
  EXPECT_EQ(input.touches().size(), 1u);
  return input.touches().empty() ? eng::TouchPhase::Canceled : input.touches().front().phase;
}

TEST(TouchPhase, AFingerGoesThroughBeganMovedStationaryAndEnded) {
  eng::Input input;
  input.Push(Ev(eng::PointerPhase::Down, 0, 10, 10));
  input.BeginFrame();
  EXPECT_EQ(OnlyPhase(input), eng::TouchPhase::Began);
  input.Push(Ev(eng::PointerPhase::Move, 0, 12, 10));
  input.BeginFrame();
  EXPECT_EQ(OnlyPhase(input), eng::TouchPhase::Moved);
  EXPECT_EQ(input.touches().front().position, (eng::Vec2{12, 10}));
  // A move event alone does not make the phase Moved; the position has to differ from that of the
  // previous frame.
  input.Push(Ev(eng::PointerPhase::Move, 0, 12, 10));  // no change of place: still
  input.BeginFrame();
  EXPECT_EQ(OnlyPhase(input), eng::TouchPhase::Stationary);
  input.Push(Ev(eng::PointerPhase::Up, 0, 12, 10));
  input.BeginFrame();
  EXPECT_EQ(OnlyPhase(input), eng::TouchPhase::Ended);
  input.BeginFrame();
  EXPECT_TRUE(input.touches().empty());
}

TEST(TouchPhase, CancelledAndOneFrameTapsAreEachSeenOnce) {
  eng::Input input;
  input.Push(Ev(eng::PointerPhase::Down, 4, 1, 1));
  input.BeginFrame();
  input.Push(Ev(eng::PointerPhase::Cancel, 4, 1, 1));
  input.BeginFrame();
  EXPECT_EQ(OnlyPhase(input), eng::TouchPhase::Canceled);

  // Down and up in one frame: Began now, Ended next frame, then gone.
  input.Push(Ev(eng::PointerPhase::Down, 5, 2, 2));
  input.Push(Ev(eng::PointerPhase::Up, 5, 2, 2));
  input.BeginFrame();
  EXPECT_EQ(OnlyPhase(input), eng::TouchPhase::Began);
  // Nothing was pushed for this frame. The release arrived together with the press and is held
  // back, so that a reader who polls once a frame sees both phases.
  input.BeginFrame();
  EXPECT_EQ(OnlyPhase(input), eng::TouchPhase::Ended);
  input.BeginFrame();
  EXPECT_TRUE(input.touches().empty());
}

TEST(TouchPhase, TheMouseIsNoTouchAndReportsItsButton) {
  eng::Input input;
  input.Push(Ev(eng::PointerPhase::Down, eng::PointerEvent::kMouseId, 7, 8));
  input.BeginFrame();
  EXPECT_TRUE(input.touches().empty());
  EXPECT_TRUE(input.mouseButtonDown());
  EXPECT_TRUE(input.mouseButtonHeld());
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{7, 8}));
  // The down flag lasts for one frame, while the held flag stays set until the release.
  input.BeginFrame();
  EXPECT_FALSE(input.mouseButtonDown());
  EXPECT_TRUE(input.mouseButtonHeld());
  input.Push(Ev(eng::PointerPhase::Up, eng::PointerEvent::kMouseId, 9, 8));
  input.BeginFrame();
  EXPECT_TRUE(input.mouseButtonUp());
  input.BeginFrame();
  EXPECT_FALSE(input.mouseButtonHeld());
  EXPECT_FALSE(input.mouseButtonUp());
}

}  // namespace
