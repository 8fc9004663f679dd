/*
 * Two events drive the overlay: a show event records the target and places finger and mask, a hide
 * event clears all three. In between, the frame update keeps the finger on the target, reading
 * nothing from the event itself, only the stored target handle. OnInit has to find the widgets
 * before OnOpen hides them and subscribes the two handlers.
 */
#include "ui/guide/ui_guide_form.h"

#include "base/events/game_events.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "shell/form_base/ui_behavior.h"
#include "ui/guide/guide_hollow_out.h"

namespace Ombrel {

void UIGuideForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    printFingerSkeleton = _uiBehavior->FindGameObject("finger_skeleton");
    maskImage = _uiBehavior->Find<GuideHollowOut>("mask");
  }
  currentTargetGo = nullptr;
  targetRtf = nullptr;
}

void UIGuideForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  if (maskImage) maskImage->gameObject().SetActive(false);
  if (printFingerSkeleton) printFingerSkeleton->SetActive(false);
  Subscribe(ShowGuidePrintFingerEventArgs::EventId,
            fw::EventHandler(this, &UIGuideForm::OnShowFinger));
  Subscribe(HideGuidePrintFingerEventArgs::EventId,
            fw::EventHandler(this, &UIGuideForm::OnHideFinger));
}

void UIGuideForm::OnShowFinger(void*, fw::GameEventArgs& e) {
  auto& args = static_cast<ShowGuidePrintFingerEventArgs&>(e);
  eng::GameObject* target = args.TargetGameObject.Get();
  currentTargetGo = target;
  targetRtf = target ? target->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (printFingerSkeleton) {
    printFingerSkeleton->SetActive(true);
    // The event's position holds only until the next Update, which moves the finger to the
    // target's own position, or hides it when there is no target.
    printFingerSkeleton->transform().SetPosition(args.Position);
  }
  if (!maskImage) return;
  // A show without mask hides the mask but keeps its hole where it was.
  maskImage->gameObject().SetActive(args.IsMask);
  // targetRtf is null here when the event names no target or one without a RectTransform.
  if (args.IsMask) maskImage->SetInnerRect(targetRtf.Get());
}

void UIGuideForm::OnHideFinger(void*, fw::GameEventArgs&) {
  if (printFingerSkeleton) printFingerSkeleton->SetActive(false);
  if (maskImage) maskImage->gameObject().SetActive(false);
  // Dropping the target is what keeps the finger hidden: with the handle still set, the next
  // Update would switch it on again.
  currentTargetGo = nullptr;
  targetRtf = nullptr;
}

void UIGuideForm::Update(float deltaTime) {
  GuiFormEx::Update(deltaTime);
  if (!printFingerSkeleton) return;
  eng::GameObject* target = currentTargetGo.Get();
  // The handle is kept, so a target that becomes active again gets its finger back on the next
  // Update.
  if (!target || !target->activeInHierarchy()) {
    printFingerSkeleton->SetActive(false);
    return;
  }
  printFingerSkeleton->SetActive(true);
  printFingerSkeleton->transform().SetPosition(target->transform().position());
}

}  // namespace Ombrel
