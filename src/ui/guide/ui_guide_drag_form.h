#pragma once
// A dormant tutorial form: a finger that drags from the target towards a point, over a mask
// with a hole on the target. A press inside the hole and a release more than a pixel away end
// it; it closes five frames later and runs its close callback. Opened by asset path only.
#include "engine/core/ref.h"
#include "shell/form_base/gui_form_ex.h"
#include "ui/guide/guide_pointer.h"
#include "ui/guide/ui_guide_params.h"

namespace Ombrel {

class UIGuideDragForm : public GuiFormEx {
 public:
  static constexpr int kCloseDelayFrames = 5;

  std::string_view TypeName() const override { return "UIGuideDragForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(bool isShutdown, void* userData) override;

  GuidePanel panel;  // Mask, its spare hole, Des in desGg
  eng::GameObject* finger = nullptr;
  bool touchDown = false;
  eng::Vec2 touchDownPosition{};
  bool guideEnd = false;
  int delayEnd = 0;

 private:
  UIGuideDragParam* param_ = nullptr;
};

}  // namespace Ombrel
