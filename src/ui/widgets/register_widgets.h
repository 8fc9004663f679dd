#pragma once
// Template types of the button behaviours and form helpers:
//   "UIBtnBgEffect" {"btnBaseImg", "btnBg": nodes with an Image, "goInBtn": a node (optional)}
//   "UIBtnHold" {"setHoldDuration", "preHoldTime": seconds}
//   "UICustomImage", "UIPopupClose", "UISefaAreaAdapt" (no fields)
// Safe to call again.
namespace Ombrel {

void RegisterWidgetComponents();

}  // namespace Ombrel
