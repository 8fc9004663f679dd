#pragma once
// Alpha and input switches for a whole subtree. Groups multiply down the tree until one that
// ignores its parents.
#include <string_view>

#include "engine/core/component.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class CanvasGroup final : public Component {
 public:
  std::string_view TypeName() const override { return "CanvasGroup"; }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Product of the enabled groups' alphas at and above object.
  static float AlphaOf(const GameObject& object);
  // False when an enabled group at or above object turns interaction off.
  static bool AllowsInteraction(const GameObject& object);
  // False when an enabled group at or above object lets raycasts through.
  static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace eng::ui
