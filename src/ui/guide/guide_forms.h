#pragma once
// The guide, tips and effect forms' template types, on a form's root:
//   {"type": "UIGuideForm"} {"type": "UIGuideDragForm"} {"type": "UIGuideHintForm"} {"type":
//   "UIGuideMaskForm"}
//   {"type": "UITipsForm"} {"type": "UIEffectForm"}
// and the components {"type": "UIDroppedCost"} and
//   {"type": "GuideHollowOut", "inner_trans": "path/to/rect", "realtimeRefresh": true,
//    "alwaysFilter": false, "color": [0, 0, 0, 0.7], "raycastTarget": true}
namespace Ombrel {

void RegisterGuideForms();

}  // namespace Ombrel
