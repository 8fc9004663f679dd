/*
 * Checks how queued pointer events become per-frame state. Pushing only queues an event;
 * BeginFrame applies the queue in order and rebuilds the flags that last one frame. The tests
 * therefore alternate the two calls and read the state after each BeginFrame.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

eng::PointerEvent Ev(eng::PointerPhase phase, int64_t id, float x, float y) {
  return {phase, id, {x, y}, 0};
}

TEST(Input, EventsTakeEffectAtTheNextFrameInOrder) {
  eng::Input input;
  input.Push(Ev(eng::PointerPhase::Down, -1, 10, 20));
  EXPECT_FALSE(input.pointerHeld());  // not before the frame begins
  input.BeginFrame();
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_TRUE(input.pointerDownThisFrame());
  ASSERT_EQ(input.events().size(), 1u);

  input.Push(Ev(eng::PointerPhase::Move, -1, 30, 40));
  input.BeginFrame();
  EXPECT_FALSE(input.pointerDownThisFrame());
  ASSERT_NE(input.FindPressed(-1), nullptr);
  EXPECT_EQ(input.FindPressed(-1)->position, (eng::Vec2{30, 40}));
  // The current position follows the move, while the press position stays where the pointer went
  // down.
  EXPECT_EQ(input.FindPressed(-1)->downPosition, (eng::Vec2{10, 20}));

  // Down and up within one frame: both seen, nothing left pressed.
  input.Push(Ev(eng::PointerPhase::Up, -1, 30, 40));
  input.Push(Ev(eng::PointerPhase::Down, 3, 5, 5));
  input.Push(Ev(eng::PointerPhase::Up, 3, 6, 6));
  input.BeginFrame();
  EXPECT_EQ(input.events().size(), 3u);
  // The flags record that a press and a release happened during the frame, even though no pointer
  // is held when it ends.
  EXPECT_TRUE(input.pointerDownThisFrame());
  EXPECT_TRUE(input.pointerUpThisFrame());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), (eng::Vec2{6, 6}));

  // A frame with no new events empties the event list and drops the one-frame flags.
  input.BeginFrame();
  EXPECT_TRUE(input.events().empty());
  EXPECT_FALSE(input.pointerUpThisFrame());
}

TEST(Input, TouchesAreCountedApartFromTheMouse) {
  eng::Input input;
  input.Push(Ev(eng::PointerPhase::Down, 0, 1, 1));
  input.Push(Ev(eng::PointerPhase::Down, 1, 2, 2));
  input.Push(Ev(eng::PointerPhase::Down, -1, 3, 3));
  input.Push(Ev(eng::PointerPhase::Up, 7, 3, 3));  // never pressed: ignored
  input.BeginFrame();
  // Ids 0 and 1 count as touches. The mouse, id -1, appears among the three pressed pointers but
  // not in this count.
  EXPECT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.pressed().size(), 3u);
  EXPECT_FALSE(input.pointerUpThisFrame());
}

}  // namespace
