#pragma once
// What the event system tells a handler about one pointer (a finger or the mouse).
#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

struct PointerEventData {
  int64_t pointerId = -1;
  Vec2 position{};  // screen pixels, origin lower-left
  Vec2 delta{};     // since the previous event of this pointer
  Vec2 pressPosition{};
  double pressTime = 0;  // unscaled seconds
  bool pressed = false;
  bool dragging = false;
  bool eligibleForClick = false;
  Ref<GameObject> pointerEnter;           // the topmost hit object under the pointer
  Ref<GameObject> pointerPress;           // the object that took the press
  Ref<GameObject> rawPointerPress;        // the hit object at the press
  Ref<GameObject> pointerDrag;            // the object that takes the drag
  Ref<GameObject> pointerCurrentRaycast;  // the hit object at this event
};

}  // namespace eng::ui
