#pragma once
// The tutorial overlay (form 115), opened once with the home screen and never closed. A form that
// wants to point at a widget fires ShowGuidePrintFingerEventArgs: the finger goes to the target
// and follows it every frame (hidden while the target is missing, destroyed or inactive), and
// with IsMask the hollow-out mask darkens all but the target, letting touches through only there.
// HideGuidePrintFingerEventArgs (a tutorial step finished) clears finger, mask and target. The
// target belongs to a form that may close, so it is held by weak handles.
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
namespace ui {
class RectTransform;
}
}  // namespace eng

namespace Ombrel {

class GuideHollowOut;
class UIBehavior;

class UIGuideForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIGuideForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  GuideHollowOut* Mask() const { return maskImage; }
  eng::GameObject* Finger() const { return printFingerSkeleton; }
  eng::GameObject* Target() const { return currentTargetGo.Get(); }

 protected:
  void Update(float deltaTime) override;

 private:
  void OnShowFinger(void* sender, fw::GameEventArgs& e);
  void OnHideFinger(void* sender, fw::GameEventArgs& e);

  GuideHollowOut* maskImage = nullptr;
  UIBehavior* _uiBehavior = nullptr;
  eng::GameObject* printFingerSkeleton = nullptr;
  eng::Ref<eng::GameObject> currentTargetGo;
  eng::Ref<eng::ui::RectTransform> targetRtf;
};

}  // namespace Ombrel
