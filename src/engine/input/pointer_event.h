#pragma once
// One pointer stream for touch and mouse. Positions are game-screen pixels (origin lower-left).
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  static constexpr int64_t kMouseId = -1;  // the mouse; touches use their finger ids (>= 0)

  PointerPhase phase = PointerPhase::Down;
  int64_t id = kMouseId;
  Vec2 position{};
  double time = 0;  // unscaled seconds since start
};

}  // namespace eng
