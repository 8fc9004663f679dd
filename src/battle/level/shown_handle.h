#pragma once
// A handle on a shown battle entity. Pooled entities are reused: the same logic object may stand
// for another entity after a hide and a show, so the handle compares the show's serial id too,
// never only that the object still lives.
#include "engine/core/ref.h"

namespace Ombrel {

template <class T>
class ShownHandle {
 public:
  ShownHandle() = default;
  explicit ShownHandle(T* logic) : ref_(logic), serial_(logic ? logic->Id() : 0) {}

  // The entity while it is the same show, else null.
  T* Get() const {
    T* logic = ref_.Get();
    return logic && logic->Available() && logic->Id() == serial_ ? logic : nullptr;
  }
  int serial() const { return serial_; }

 private:
  eng::Ref<T> ref_;
  int serial_ = 0;
};

}  // namespace Ombrel
