/*
 * Finds the tutorial widgets on a form and puts the step's text and the mask's hole in place. Find
 * has to come first, as it also notes the text frame's template position, to which Show returns
 * for steps without an offset. PlaceGuideHole uses a UI target's own rect or moves the spare rect
 * over a world target, then has the mask work out its hole again.
 */
#include "ui/guide/guide_pointer.h"

#include "data/stores/combat/guide_data.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

// A null guide counts as an empty text without an offset, which hides the frame.
void GuideText::Show(const Data::GuideData* guide) const {
  const std::string text = guide ? guide->GuideDes() : std::string();
  if (Des) Des->SetText(text);
  if (!desGg) return;
  int y = guide ? guide->GuideDesPositionY() : 0;
  desGg->transform().SetLocalPosition(y != 0 ? eng::Vec2{0, float(y)} : desDefaultPosition);
  desGg->SetActive(!text.empty());
}

void GuidePanel::Find(const UIBehavior& ui) {
  Mask = ui.Find<GuideHollowOut>("Mask");
  hole = ui.FindRectTransForm("hole");
  text.Des = ui.FindText("Des");
  text.desGg = ui.FindGameObject("desGg");
  // Read before Show first moves the frame; calling Find again later would take the moved position
  // for the default.
  if (text.desGg) text.desDefaultPosition = text.desGg->transform().localPosition();
}

eng::ui::RectTransform* PlaceGuideHole(GuideHollowOut& mask, eng::GameObject& target,
                                       const Data::GuideData* guide,
                                       eng::ui::RectTransform* spareHole) {
  if (auto* rect = eng::ui::RectTransform::Find(target)) {
    mask.SetInnerRect(rect);
    mask.CalcBounds();
    mask.SetVerticesDirty();
    return rect;
  }
  const eng::Camera* camera = eng::Camera::Main(target.world());
  if (!spareHole || !camera) return nullptr;
  eng::Vec2 screenPoint = camera->WorldToScreenPoint(target.transform().position());
  eng::Vec2 local;
  // This and the earlier null return come before anything is changed, so a failed call leaves the
  // mask with its previous target.
  if (!mask.rectTransform().ScreenPointToLocal(screenPoint, local)) return nullptr;
  spareHole->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  spareHole->SetPivot({0.5f, 0.5f});
  // With both anchors at one point the size delta is the full size of the hole, which is 0 by 0
  // without a guide.
  spareHole->SetSizeDelta(
      {float(guide ? guide->RectWidth() : 0), float(guide ? guide->RectHeight() : 0)});
  // The mask is stretched over its form with its pivot in the middle: local points are offsets
  // from its centre, where the spare hole's anchors sit.
  spareHole->SetAnchoredPosition(local);
  mask.SetInnerRect(spareHole);
  // Has to follow the placing above, since the corners are taken from the spare rect's current
  // position and size.
  mask.CalcBounds();
  mask.SetVerticesDirty();
  return spareHole;
}

}  // namespace Ombrel
