#pragma once
// The pointer state the game reads each frame. The platform (or the probe) pushes pointer
// events at any time; they take effect in the next frame's BeforeUpdate, in push order, before
// the UI's event system (a later hook) reads them.
#include <vector>

#include "engine/core/world.h"
#include "engine/input/pointer_event.h"

namespace eng {

// A finger's state in this frame, as touch screens report it. A finger that goes down and up
// within one frame is Began in that frame and Ended in the next, so no press goes unseen.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int64_t fingerId = 0;
  Vec2 position{};
  TouchPhase phase = TouchPhase::Began;
};

class Input final : public FrameHook {
 public:
  struct Pointer {
    int64_t id = PointerEvent::kMouseId;
    Vec2 position{};
    Vec2 downPosition{};
    double downTime = 0;
  };

  static constexpr int kHookOrder = -1000;

  void Push(const PointerEvent& event) { queued_.push_back(event); }

  // This frame's events in order (down, move, up of every pointer).
  const std::vector<PointerEvent>& events() const { return frame_; }
  // Pointers pressed now.
  const std::vector<Pointer>& pressed() const { return pressed_; }
  const Pointer* FindPressed(int64_t id) const;
  int touchCount() const;

  // The "mouse" as one pointer: held while any pointer is pressed; down / up this frame.
  bool pointerHeld() const { return !pressed_.empty(); }
  bool pointerDownThisFrame() const { return downThisFrame_; }
  bool pointerUpThisFrame() const { return upThisFrame_; }
  // Last known position of the most recent pointer.
  Vec2 pointerPosition() const { return lastPosition_; }

  // Fingers of this frame, oldest first: those down now and those that ended or were cancelled
  // in this frame.
  const std::vector<Touch>& touches() const { return touches_; }
  // The mouse's button: went down this frame, is down (or went down this frame), went up this
  // frame; and the mouse's last position.
  bool mouseButtonDown() const { return mouseDown_; }
  bool mouseButtonHeld() const { return mouseHeld_; }
  bool mouseButtonUp() const { return mouseUp_; }
  Vec2 mousePosition() const { return mousePosition_; }

  // Moves the queued events into this frame (called by the frame loop through the hook).
  void BeginFrame();
  int HookOrder() const override { return kHookOrder; }
  void BeforeUpdate(const Time&) override { BeginFrame(); }

 private:
  std::vector<PointerEvent> queued_;
  std::vector<PointerEvent> frame_;
  std::vector<Pointer> pressed_;
  Vec2 lastPosition_{};
  bool downThisFrame_ = false;
  bool upThisFrame_ = false;

  void UpdateTouches();
  void ApplyToTouch(const PointerEvent& e);
  struct TouchState {
    Touch touch;
    bool endPending = false;  // went up in the frame it began: Ended next frame
    TouchPhase pendingPhase = TouchPhase::Ended;
  };
  std::vector<TouchState> touchStates_;
  std::vector<Touch> touches_;
  bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
  Vec2 mousePosition_{};
};

}  // namespace eng
