/*
 * Replays the queued pointer events into the state that stays fixed for one frame. BeginFrame
 * takes the queued batch and applies it in push order to the pressed list, then UpdateTouches
 * walks the same batch again for finger phases and the mouse button. Press, touch and mouse state
 * carry over between frames, while the down and up flags are rebuilt each time. BeginFrame must
 * run once per frame: a second call would replace the frame's events and age the touches early.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace eng {

const Input::Pointer* Input::FindPressed(int64_t id) const {
  for (auto& p : pressed_)
    if (p.id == id) return &p;
  return nullptr;
}

int Input::touchCount() const {
  return int(
      std::count_if(pressed_.begin(), pressed_.end(), [](const Pointer& p) { return p.id >= 0; }));
}

void Input::BeginFrame() {
  // Swap so that both buffers keep their capacity: no allocation in steady frames.
  frame_.swap(queued_);
  queued_.clear();
  downThisFrame_ = upThisFrame_ = false;
  for (const PointerEvent& e : frame_) {
    auto it = std::find_if(pressed_.begin(), pressed_.end(),
                           [&](const Pointer& p) { return p.id == e.id; });
    switch (e.phase) {
      case PointerPhase::Down:
        // Ids stay unique in pressed_: a second Down for a held id restarts that press with a new
        // position and time.
        if (it == pressed_.end()) {
          pressed_.push_back({e.id, e.position, e.position, e.time});
        } else {
          *it = {e.id, e.position, e.position, e.time};
        }
        downThisFrame_ = true;
        break;
      case PointerPhase::Move:
        if (it != pressed_.end()) it->position = e.position;
        break;
      case PointerPhase::Up:
      case PointerPhase::Cancel:
        // An end for an id that is not pressed changes no press and does not raise upThisFrame_.
        if (it != pressed_.end()) {
          pressed_.erase(it);
          upThisFrame_ = true;
        }
        break;
    }
    lastPosition_ = e.position;
  }
  UpdateTouches();
}

void Input::UpdateTouches() {
  // Fingers that ended last frame are gone; the rest stand still until an event says otherwise.
  std::erase_if(touchStates_, [](const TouchState& t) {
    return !t.endPending &&
           (t.touch.phase == TouchPhase::Ended || t.touch.phase == TouchPhase::Canceled);
  });
  // This runs after the erase above, so an end held back from last frame is shown for one whole
  // frame. In the other order it would be erased before it could be read.
  for (TouchState& t : touchStates_) {
    if (t.endPending) {
      t.touch.phase = t.pendingPhase;
      t.endPending = false;
    } else {
      t.touch.phase = TouchPhase::Stationary;
    }
  }
  // The button still counts as held in the frame of its release and drops here, one frame later. A
  // click that arrives whole in one batch reads as down, held and up together.
  bool mouseWasHeld = mouseHeld_ && !mouseUp_;
  mouseDown_ = mouseUp_ = false;
  mouseHeld_ = mouseWasHeld;
  for (const PointerEvent& e : frame_) {
    if (e.id >= 0) {
      ApplyToTouch(e);
      continue;
    }
    mousePosition_ = e.position;
    if (e.phase == PointerPhase::Down)
      mouseDown_ = mouseHeld_ = true;
    else if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel)
      mouseUp_ = true;
  }
  touches_.clear();
  for (const TouchState& t : touchStates_) touches_.push_back(t.touch);
}

void Input::ApplyToTouch(const PointerEvent& e) {
  auto it = std::find_if(touchStates_.begin(), touchStates_.end(),
                         [&](const TouchState& t) { return t.touch.fingerId == e.id; });
  if (e.phase == PointerPhase::Down) {
    TouchState fresh{{e.id, e.position, TouchPhase::Began}};
    if (it == touchStates_.end())
      touchStates_.push_back(fresh);
    else
      *it = fresh;
    return;
  }
  if (it == touchStates_.end()) return;
  Touch& touch = it->touch;
  if (e.phase == PointerPhase::Move) {
    if (touch.position == e.position) return;
    touch.position = e.position;
    // A finger that began in this frame stays Began when it moves; only its position changes.
    if (touch.phase == TouchPhase::Stationary) touch.phase = TouchPhase::Moved;
    return;
  }
  TouchPhase end = e.phase == PointerPhase::Up ? TouchPhase::Ended : TouchPhase::Canceled;
  touch.position = e.position;
  // For a tap with Down and Up in one batch, frame N shows Began, frame N+1 shows Ended, and frame
  // N+2 no longer lists the finger.
  if (touch.phase == TouchPhase::Began) {
    it->endPending = true;
    it->pendingPhase = end;
  } else {
    touch.phase = end;
  }
}

}  // namespace eng
