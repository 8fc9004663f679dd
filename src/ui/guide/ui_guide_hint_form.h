#pragma once
// A dormant tutorial form: a highlight image over the target with the step's text, over a mask
// with a hole on the target; its mask button closes it and it then runs its close callback.
// Opened by asset path only.
#include "engine/ui/image.h"
#include "shell/form_base/gui_form_ex.h"
#include "ui/guide/guide_pointer.h"
#include "ui/guide/ui_guide_params.h"

namespace eng::ui {
class Button;
}

namespace Ombrel {

class UIGuideHintForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIGuideHintForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnClose(bool isShutdown, void* userData) override;
  void OnMaskButtonClick();

  GuidePanel panel;  // Mask, its spare hole, Des in desGg
  eng::ui::Image* Hint = nullptr;

 private:
  eng::ui::Button* maskButton_ = nullptr;
  UIGuideParam* param_ = nullptr;
};

}  // namespace Ombrel
