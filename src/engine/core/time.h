#pragma once
// Frame time as the world sees it: scaled and real elapsed seconds, totals and the fixed step.
#include <cstdint>

namespace eng {

struct Time {
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  double time = 0;              // scaled seconds since start
  double unscaledTime = 0;      // real seconds since start
  float timeScale = 1;
  float fixedDeltaTime = 1.0f / 50.0f;
  double fixedTime = 0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace eng
