#pragma once
// Spins its object by a fixed step every frame (not scaled by the frame time, so the speed
// follows the frame rate).
#include <string_view>

#include "base/util/vector3.h"
#include "engine/core/component.h"

namespace Ombrel {

class Rotator : public eng::Component {
 public:
  std::string_view TypeName() const override { return "Rotator"; }

  // Degrees added to the local Euler angles every frame. The scene is flat: only z, the turn in
  // the screen plane, shows.
  Vector3 rotationSpeed;

 protected:
  void Update(float) override;
};

}  // namespace Ombrel
