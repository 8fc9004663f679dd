#include "engine/input/input.h"

#include <algorithm>

namespace eng {

const Input::Pointer* Input::FindPressed(int64_t id) const {
  for (auto& p : pressed_)
    if (p.id == id) return &p;
  return nullptr;
}

int Input::touchCount() const {
  return int(std::count_if(pressed_.begin(), pressed_.end(), [](const Pointer& p) { return p.id >= 0; }));
}

void Input::BeginFrame() {
  // Swap so that both buffers keep their capacity: no allocation in steady frames.
  frame_.swap(queued_);
  queued_.clear();
  downThisFrame_ = upThisFrame_ = false;
  for (const PointerEvent& e : frame_) {
    auto it = std::find_if(pressed_.begin(), pressed_.end(), [&](const Pointer& p) { return p.id == e.id; });
    switch (e.phase) {
      case PointerPhase::Down:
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
        if (it != pressed_.end()) {
          pressed_.erase(it);
          upThisFrame_ = true;
        }
        break;
    }
    lastPosition_ = e.position;
  }
}

}  // namespace eng
