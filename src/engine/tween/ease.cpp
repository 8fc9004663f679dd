/*
 * Limits progress to 0..1, then evaluates one polynomial per curve.
 */
#include "engine/tween/ease.h"

namespace eng {

namespace {
constexpr float kBackOvershoot = 1.70158f;
}

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuart: {
      // The halves meet at t = 0.5, where both give 0.5.
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = 1 - t;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InBack:
      // Negative until t reaches 1.70158 / 2.70158, about 0.63.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
    }
  }
  return t;
}

}  // namespace eng
