#pragma once
// Turns the input pointer stream into UI events. Each pointer event is raycast to the topmost
// graphic (canvases by sorting order, then tree order; graphics in draw order; raycastTarget,
// canvas groups, RectMask2D and raycast filters respected), then dispatched to the handler
// interfaces of event_handlers.h: enter / exit, down, up, click (down and up on the same object
// without leaving the drag threshold), begin drag, drag, end drag.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace eng::ui {

class UiSystem;

class EventSystem {
 public:
  explicit EventSystem(UiSystem& ui) : ui_(ui) {}

  // Distance in screen pixels a pressed pointer moves before it drags (and stops being a click).
  float dragThreshold = 10;

  // One pointer event; the frame hook feeds this frame's input events in order.
  void Process(const PointerEvent& event);
  // The mouse stays where it is while the UI moves under it: enter and exit follow anyway.
  void RefreshHover();

  // The topmost raycast target at a screen point, or null.
  GameObject* RaycastTopmost(Vec2 screenPoint) const;
  // Whether a UI graphic is under the given pointer (as of its last event).
  bool IsPointerOverGameObject(int64_t pointerId = PointerEvent::kMouseId) const;
  // Whether a UI graphic is under this screen point now.
  bool IsPointerOverUI(Vec2 screenPoint) const { return RaycastTopmost(screenPoint) != nullptr; }
  // The state of a pointer that the system has seen and not yet released (touches) / ever (mouse).
  const PointerEventData* FindPointer(int64_t pointerId) const;

 private:
  PointerEventData& StateFor(int64_t id);
  void HandleEnterExit(PointerEventData& e, GameObject* target);
  void Press(PointerEventData& e, GameObject* hit);
  void Drag(PointerEventData& e);
  void Release(PointerEventData& e, GameObject* hit, bool allowClick);
  void Forget(int64_t id);

  UiSystem& ui_;
  std::vector<PointerEventData> pointers_;
};

}  // namespace eng::ui
