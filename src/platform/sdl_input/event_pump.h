#pragma once
// Reads SDL's event queue once per frame: pointer events into eng::Input, window size changes
// into eng::Screen, and the quit request.
#include "engine/device/screen.h"
#include "engine/input/input.h"

namespace plat {

struct PumpResult {
  bool quit = false;
};

PumpResult PumpEvents(eng::Input& input, eng::Screen& screen, double time);

}  // namespace plat
