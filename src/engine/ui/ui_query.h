#pragma once
// Questions tools ask of UI objects (the probe's "click PATH", scene dumps).
#include <optional>

#include "engine/core/math.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

// The screen rect (pixels, origin lower-left) an active UI object covers; none for an inactive
// object or one without a rect transform.
std::optional<Rect> ScreenRectOf(const GameObject& object);
// False when the object's widget (button, toggle, slider) is not interactable or a canvas group
// above turns interaction off; true for an active object without a widget.
bool IsInteractable(const GameObject& object);
// Whether a pointer at the centre of the object's rect would reach the object (or one of its
// children) rather than something drawn over it.
bool IsHitAtCentre(const GameObject& object);

}  // namespace eng::ui
