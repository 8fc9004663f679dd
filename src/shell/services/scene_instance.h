#pragma once
// The one registered instance of a scene component class: the first that wakes claims it, and
// its destruction frees it again.
namespace Ombrel {

template <class T>
class SceneInstance {
 public:
  static inline T* instance = nullptr;

 protected:
  // True when self is (now) the registered instance.
  static bool Claim(T* self) {
    if (instance == nullptr) instance = self;
    return instance == self;
  }
  static void Release(T* self) {
    if (instance == self) instance = nullptr;
  }
};

}  // namespace Ombrel
