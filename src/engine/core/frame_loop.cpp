/*
 * Advances the world by one frame, updating the world's shared Time before any hook or component
 * reads it. Scaled time too short for a whole fixed step stays in accumulator_ for later frames,
 * so fixed steps follow game time whatever the frame rate.
 */
#include "engine/core/frame_loop.h"

#include <algorithm>

namespace eng {

void FrameLoop::Tick() {
  double now = clock_.NowSeconds();
  // lastNow_ starts at -1 for "no frame yet": the first frame gets zero elapsed time instead of
  // the clock's whole reading.
  double real = lastNow_ < 0 ? 0.0 : now - lastNow_;
  lastNow_ = now;
  real = std::clamp(real, 0.0, static_cast<double>(maxFrameSeconds));

  Time& t = world_.time();
  t.unscaledDeltaTime = static_cast<float>(real);
  t.deltaTime = static_cast<float>(real * t.timeScale);
  t.unscaledTime += real;
  t.time += t.deltaTime;
  ++t.frameCount;

  // Each phase walks a copy (reused, so no allocation once grown): a hook may add or remove hooks.
  std::vector<FrameHook*>& hooks = hooks_;
  hooks.assign(world_.hooks().begin(), world_.hooks().end());
  for (FrameHook* h : hooks) h->BeforeUpdate(t);

  // With a fixed step of 0.02 and a deltaTime of 0.05, two steps run and about 0.01 is carried
  // over.
  accumulator_ += t.deltaTime;
  int steps = 0;
  // A fixed step of 0 would never shrink the accumulator, so it must not enter the loop.
  while (accumulator_ >= t.fixedDeltaTime && t.fixedDeltaTime > 0) {
    if (steps == maxFixedStepsPerFrame) {
      accumulator_ = 0;  // drop what cannot be caught up rather than spiral
      break;
    }
    accumulator_ -= t.fixedDeltaTime;
    ++steps;
    t.inFixedStep = true;
    t.fixedTime += t.fixedDeltaTime;
    world_.RunFixedUpdate(t.fixedDeltaTime);
    hooks.assign(world_.hooks().begin(), world_.hooks().end());
    for (FrameHook* h : hooks) h->FixedStep(t.fixedDeltaTime);
    t.inFixedStep = false;
  }
  hooks.assign(world_.hooks().begin(), world_.hooks().end());
  for (FrameHook* h : hooks) h->AfterFixedSteps();

  world_.RunUpdate(t.deltaTime);
  world_.RunLateUpdate(t.deltaTime);
  hooks.assign(world_.hooks().begin(), world_.hooks().end());
  for (FrameHook* h : hooks) h->AfterLateUpdate(t);
  world_.FlushDestroyed();
  hooks.assign(world_.hooks().begin(), world_.hooks().end());
  for (FrameHook* h : hooks) h->EndOfFrame();
}

}  // namespace eng
