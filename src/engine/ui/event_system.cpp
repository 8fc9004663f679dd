/*
 * Keeps one state record per pointer id and turns each input event into handler calls on scene
 * objects. Process raycasts first, updates the record, then runs hover, press, drag and release
 * steps that share that record. Press chooses the press and drag targets, Drag may take the press
 * away, and Release reads what is left and clears it. Touch records go when the finger lifts,
 * while the mouse record stays so hover can be refreshed without input.
 */
#include "engine/ui/event_system.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {

// Creates the record on first sight of an id. The reference points into a vector, so adding or
// erasing a pointer can invalidate it.
PointerEventData& EventSystem::StateFor(int64_t id) {
  for (auto& p : pointers_)
    if (p.pointerId == id) return p;
  pointers_.push_back({});
  pointers_.back().pointerId = id;
  return pointers_.back();
}

const PointerEventData* EventSystem::FindPointer(int64_t id) const {
  for (auto& p : pointers_)
    if (p.pointerId == id) return &p;
  return nullptr;
}

void EventSystem::Forget(int64_t id) {
  std::erase_if(pointers_, [&](const PointerEventData& p) { return p.pointerId == id; });
}

bool EventSystem::IsPointerOverGameObject(int64_t pointerId) const {
  const PointerEventData* p = FindPointer(pointerId);
  // Answers from the stored hover target, without a new raycast.
  return p && p->pointerEnter.Get() != nullptr;
}

GameObject* EventSystem::RaycastTopmost(Vec2 screenPoint) const {
  return ui_.RaycastTopmost(screenPoint);
}

void EventSystem::Process(const PointerEvent& event) {
  GameObject* hit = RaycastTopmost(event.position);
  PointerEventData& e = StateFor(event.id);
  // A down starts a new movement, so the distance from the pointer's previous position must not
  // count as a drag delta.
  e.delta = event.phase == PointerPhase::Down ? Vec2{} : event.position - e.position;
  e.position = event.position;
  e.pointerCurrentRaycast = hit;
  switch (event.phase) {
    case PointerPhase::Down:
      if (e.pressed) Release(e, hit, false);  // a lost up: never a click
      HandleEnterExit(e, hit);
      e.pressTime = event.time;
      Press(e, hit);
      break;
    case PointerPhase::Move:
      HandleEnterExit(e, hit);
      if (e.pressed) Drag(e);
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel: {
      if (e.pressed) {
        if (event.phase == PointerPhase::Up) Drag(e);  // the last stretch of movement counts
        // A cancel still sends up and end drag, so handlers can undo their pressed state, but it
        // cannot click.
        Release(e, hit, event.phase == PointerPhase::Up);
      }
      if (event.id != PointerEvent::kMouseId) {
        HandleEnterExit(e, nullptr);  // a lifted finger is nowhere
        Forget(event.id);
      }
      break;
    }
  }
}

void EventSystem::RefreshHover() {
  for (auto& p : pointers_)
    if (p.pointerId == PointerEvent::kMouseId) {
      GameObject* hit = RaycastTopmost(p.position);
      p.pointerCurrentRaycast = hit;
      HandleEnterExit(p, hit);
    }
}

// Unlike down and click, enter and exit go to every object on the path, not just the nearest
// handler. Moving between two siblings exits the first and enters the second, and their parent
// hears nothing. A null target exits the whole chain up to the root.
void EventSystem::HandleEnterExit(PointerEventData& e, GameObject* target) {
  GameObject* old = e.pointerEnter.Get();
  if (old == target) return;
  // The nearest common ancestor keeps the pointer inside: no exit or enter for it and above.
  GameObject* common = nullptr;
  for (GameObject* o = old; o && !common; o = o->parent())
    if (target && (o == target || target->IsChildOf(o))) common = o;
  // Stored before the calls, so handlers that ask for the hover target see the new one.
  e.pointerEnter = target;
  for (GameObject* o = old; o && o != common; o = o->parent())
    Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  for (GameObject* o = target; o && o != common; o = o->parent())
    Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Press(PointerEventData& e, GameObject* hit) {
  e.pressed = true;
  e.pressPosition = e.position;
  e.eligibleForClick = true;
  e.dragging = false;
  e.rawPointerPress = hit;
  GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
  // Without a down handler the nearest click handler counts as pressed, so an object that only
  // listens for clicks can still match in Release.
  if (!pressed) pressed = FindHandlerObject<IPointerClickHandler>(hit);
  e.pointerPress = pressed;
  GameObject* drag = FindHandlerObject<IDragHandler>(hit);
  e.pointerDrag = drag;
  if (drag)
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void EventSystem::Drag(PointerEventData& e) {
  // Measured from the press position and compared squared: with a threshold of 10, a move of (6,
  // 8) gives 100 and starts the drag.
  bool beyond = (e.position - e.pressPosition).SqrLength() >= dragThreshold * dragThreshold;
  // Comes before the check for a drag target, so a long move cancels the click even where nothing
  // can be dragged. Moving back does not restore it.
  if (beyond) e.eligibleForClick = false;
  GameObject* drag = e.pointerDrag.Get();
  if (!drag) return;
  if (!e.dragging && beyond) {
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
    GameObject* press = e.pointerPress.Get();
    if (press && press != drag) {
      // The drag takes the pointer over from what was pressed.
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      // Cleared so that Release does not send a second up to the same object.
      e.pointerPress = nullptr;
    }
  }
  if (e.dragging && e.delta.SqrLength() > 0) {
    // Fetched again because the begin drag and up handlers above may have changed or destroyed the
    // target.
    drag = e.pointerDrag.Get();
    if (drag) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
  }
}

void EventSystem::Release(PointerEventData& e, GameObject* hit, bool allowClick) {
  GameObject* press = e.pointerPress.Get();
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // Fetched again after the up handler ran. A click needs this object to be the nearest click
  // handler under the release point as well.
  press = e.pointerPress.Get();
  GameObject* clickTarget = FindHandlerObject<IPointerClickHandler>(hit);
  if (allowClick && press && press == clickTarget && e.eligibleForClick)
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging)
    if (GameObject* drag = e.pointerDrag.Get())
      Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  // The state is reset only after the handlers ran, so they still see the drag flag and targets.
  e.pressed = false;
  e.dragging = false;
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerDrag = nullptr;
}

}  // namespace eng::ui
