#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0 and 1 at 1; the Back curves
// overshoot in between).
namespace eng {

enum class Ease { Linear, OutQuad, InOutQuart, InBack, OutBack };

float EaseValue(Ease ease, float t);

}  // namespace eng
