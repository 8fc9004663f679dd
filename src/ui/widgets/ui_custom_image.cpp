/*
 * Limits an image's touch area to its object's rigid body.
 */
#include "ui/widgets/ui_custom_image.h"

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/rect_transform.h"

namespace Ombrel {

bool UICustomImage::IsRaycastLocationValid(eng::Vec2 screenPoint) const {
  // The flag remembers a failed search too, so an object without a body is not searched at every
  // test.
  if (!looked_) {
    looked_ = true;
    _rig = gameObject().GetComponent<eng::Rigidbody2D>();
  }
  eng::Rigidbody2D* rig = _rig.Get();
  if (!rig) return true;
  eng::ui::RectTransform* rect = eng::ui::RectTransform::Find(gameObject());
  eng::Vec2 local;
  // A point that cannot be converted counts as a miss.
  if (!rect || !rect->ScreenPointToLocal(screenPoint, local)) return false;
  return rig->OverlapPoint(gameObject().transform().TransformPoint(local));
}

}  // namespace Ombrel
