#pragma once
// UI helpers the forms share: emptying a list's container, rebuilding content-size fitters from
// the leaves up, and drawing a straight line as a thin black image.
#include "engine/core/math.h"

namespace eng {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace eng

namespace Ombrel {

class UIUtility {
 public:
  // Destroys every child of parent, last first: at once, or at the end of the frame (the children
  // stay in place, and counted, until then).
  static void DestroyChildren(eng::GameObject& parent, bool immediate);
  static void RefreshContentFitters(eng::ui::RectTransform* transform) {
    RefreshContentFitter(transform);
  }
  // Skips a missing or inactive transform; children first, then its own content-size fitter.
  static void RefreshContentFitter(eng::ui::RectTransform* transform);
  // Adds a 4-unit-wide black image to obj, turned from the downward direction to endPos - startPos
  // and as long as that (at least 1); obj is not moved.
  static void DrawLine(eng::GameObject& obj, eng::Vec2 startPos, eng::Vec2 endPos);
  // The angle DrawLine turns by: degrees from (0, -1) to d, negative when d points right.
  static float LineAngle(eng::Vec2 d);
};

}  // namespace Ombrel
