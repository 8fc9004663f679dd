/*
 * Shows a finger moving towards a drag's destination and closes once the player has made a drag
 * that began inside the mask's hole. OnOpen takes the step's parameters, places the hole and
 * starts the finger, OnUpdate watches the pointer, and OnClose stops the finger and reports back.
 * The parameters are held from opening to closing, and without them OnUpdate does nothing of its
 * own.
 */
#include "ui/guide/ui_guide_drag_form.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "framework/log/log.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

void UIGuideDragForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetComponent<UIBehavior>();
  if (!ui) return;
  panel.Find(*ui);
  finger = ui->FindGameObject("finger");
}

void UIGuideDragForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  param_ = UIFormParam::As<UIGuideDragParam>(userData);
  if (!param_) {
    fw::Log::Error("UIGuideDragParam is nil");
    return;
  }
  // Set on each opening, because the last run left the countdown used up and the end flag raised.
  delayEnd = kCloseDelayFrames;
  guideEnd = false;
  panel.text.Show(param_->GuideData);
  eng::GameObject* target = param_->Target.Get();
  if (panel.Mask && target) {
    // Null for a world target, in which case the finger is not moved to a starting point here.
    eng::ui::RectTransform* rect = eng::ui::RectTransform::Find(*target);
    PlaceGuideHole(*panel.Mask, *target, param_->GuideData, panel.hole);
    // A UI target: the finger starts on the rect's centre.
    if (rect && finger)
      finger->transform().SetPosition(rect->transform().TransformPoint(rect->rect().Center()));
  }
  if (auto* tweens = eng::TweenManager::Of(world()); tweens && finger) {
    // Kill finds the tween by the target set below, so both must name the finger's transform;
    // otherwise a reopened form could have two tweens moving it. The loop has no end of its own
    // and runs until OnClose kills it.
    tweens->Kill(&finger->transform());
    tweens->Move(finger->transform(), param_->VecDragTarget, 1.0f)
        .SetLoops(-1)
        .SetTarget(&finger->transform());
  }
}

void UIGuideDragForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  GuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!param_ || !IsOpen()) return;
  if (guideEnd) {
    // Counts updates after the one that saw the drag: a delay of 2 would close the form on the
    // second update after it.
    if (--delayEnd == 0) Close();
    return;
  }
  const eng::Input* input = world().Service<eng::Input>();
  if (!input) return;
  if (input->pointerDownThisFrame()) {
    // The mask let the press through: it landed inside the hole.
    touchDown = panel.Mask && !panel.Mask->IsRaycastLocationValid(input->pointerPosition());
    touchDownPosition = input->pointerPosition();
  }
  if (input->pointerUpThisFrame() && touchDown) {
    eng::Vec2 moved = input->pointerPosition() - touchDownPosition;
    // Only the distance between press and release counts, on either axis: (1, 0) is too short,
    // (1.5, 0) is enough, and a drag that returns to its start does not end the step.
    if (std::fabs(moved.x) > 1 || std::fabs(moved.y) > 1) guideEnd = true;
  }
}

void UIGuideDragForm::OnClose(bool isShutdown, void* userData) {
  GuiFormEx::OnClose(isShutdown, userData);
  if (auto* tweens = eng::TweenManager::Of(world()); tweens && finger)
    tweens->Kill(&finger->transform());
  // Called before param_ is cleared, since the callback is reached through it.
  if (param_ && param_->CloseCallBack) param_->CloseCallBack();
  param_ = nullptr;
  touchDown = false;
}

}  // namespace Ombrel
