/*
 * Shows one tutorial step from its UIGuideParam: the text first, then the hole in the mask, then
 * the highlight stretched over that hole. The parameter is kept from OnOpen to OnClose, because
 * its callback is read only at the close. The button merely asks for the close, so a close from
 * elsewhere runs the callback too.
 */
#include "ui/guide/ui_guide_hint_form.h"

#include "framework/log/log.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

void UIGuideHintForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetComponent<UIBehavior>();
  if (!ui) return;
  panel.Find(*ui);
  Hint = ui->FindImage("Hint");
  maskButton_ = ui->FindButton("MaskButton");
}

void UIGuideHintForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  param_ = UIFormParam::As<UIGuideParam>(userData);
  if (!param_) {
    fw::Log::Error("UIGuideParam is nil");
    return;
  }
  // The text needs no target; only the hole and the highlight are skipped when the target is gone.
  panel.text.Show(param_->GuideData);
  eng::GameObject* target = param_->Target.Get();
  eng::ui::RectTransform* hole =
      panel.Mask && target ? PlaceGuideHole(*panel.Mask, *target, param_->GuideData, panel.hole)
                           : nullptr;
  if (hole && Hint) {
    // The highlight covers the hole: twice its extents, at its centre, in the mask's space.
    eng::Rect b = panel.Mask->rectTransform().RelativeBoundsOf(*hole);
    eng::ui::RectTransform& hint = Hint->rectTransform();
    hint.SetSizeDelta({b.w, b.h});
    hint.transform().SetLocalPosition(b.Center());
  }
  // The click plays the button sound first, then closes the form.
  if (maskButton_) AddButtonListener(maskButton_, [this] { OnMaskButtonClick(); });
}

void UIGuideHintForm::OnMaskButtonClick() { Close(); }

void UIGuideHintForm::OnClose(bool isShutdown, void* userData) {
  GuiFormEx::OnClose(isShutdown, userData);
  if (param_ && param_->CloseCallBack) param_->CloseCallBack();
  // Dropped after the call, so that a later close without a new parameter cannot run the same
  // callback again.
  param_ = nullptr;
}

}  // namespace Ombrel
