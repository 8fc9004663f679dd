#pragma once
// What the drag hint and the highlight share: the step's text in its frame, and the hole over the
// target. A UI target is the hole itself; a world target gets a hole of the step's size at its
// screen point, made of the spare rect the form's template gives ("hole").
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/guide/guide_hollow_out.h"

namespace Ombrel {
namespace Data {
class GuideData;
}
class UIBehavior;

struct GuideText {
  eng::ui::Text* Des = nullptr;
  eng::GameObject* desGg = nullptr;
  eng::Vec2 desDefaultPosition{};

  // The step's text; its frame at (0, GuideDesPositionY) when that is not 0, else where the
  // template put it; the frame shown only for a text that is not empty.
  void Show(const Data::GuideData* guide) const;
};

// The widgets both tutorial forms find on their templates: the mask, the spare hole, the text.
struct GuidePanel {
  GuideHollowOut* Mask = nullptr;
  eng::ui::RectTransform* hole = nullptr;
  GuideText text;

  void Find(const UIBehavior& ui);
};

// Makes the mask's hole over target; the hole's rect, or null when there is none to make.
eng::ui::RectTransform* PlaceGuideHole(GuideHollowOut& mask, eng::GameObject& target,
                                       const Data::GuideData* guide,
                                       eng::ui::RectTransform* spareHole);

}  // namespace Ombrel
