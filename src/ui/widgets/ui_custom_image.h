#pragma once
// Narrows where the image on its object takes touches to the shapes of the object's 2D rigid
// body; without a rigid body the image's own rectangle test stands.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/raycast_filter.h"

namespace eng {
class Rigidbody2D;
}

namespace Ombrel {

class UICustomImage : public eng::Component, public eng::ui::IRaycastFilter {
 public:
  std::string_view TypeName() const override { return "UICustomImage"; }
  bool IsRaycastLocationValid(eng::Vec2 screenPoint) const override;

 private:
  mutable eng::Ref<eng::Rigidbody2D> _rig;  // fetched on first use
  mutable bool looked_ = false;
};

}  // namespace Ombrel
