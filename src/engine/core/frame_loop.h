#pragma once
// One frame of the game, in this order:
//   1. time: real elapsed seconds from the clock (capped), scaled by timeScale
//   2. hooks' BeforeUpdate (input is read and dispatched to the UI here)
//   3. fixed steps: the scaled time is added to an accumulator; for each whole fixed step (at most
//      maxFixedStepsPerFrame, the rest dropped) the components' FixedUpdate run, then the hooks'
//      FixedStep (the physics world steps and delivers its contacts after the step)
//   4. components' Update (the framework component updates procedures, entities, forms, then
//      delivers the queued events)
//   5. components' LateUpdate, then the hooks' AfterLateUpdate (tweens, skeletons, layouts)
//   6. objects destroyed during the frame are freed, then the hooks' EndOfFrame (rendering)
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"

namespace eng {

class FrameLoop {
 public:
  FrameLoop(World& world, Clock& clock) : world_(world), clock_(clock) {}

  // Runs one frame with the clock's elapsed time since the previous frame.
  void Tick();

  float maxFrameSeconds = 0.25f;  // longer real frames count as this long
  int maxFixedStepsPerFrame = 8;

 private:
  World& world_;
  Clock& clock_;
  double lastNow_ = -1;
  double accumulator_ = 0;
  std::vector<FrameHook*> hooks_;  // the phase's copy of the world's hooks
};

}  // namespace eng
