#pragma once
// The template types of the tutorial overlay: "UIGuideForm" and its mask "GuideHollowOut".
namespace Ombrel {
void RegisterGuideForms();
}
