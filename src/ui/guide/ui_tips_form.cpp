/*
 * Slides one tip at a time, with isShowTips as the gate: true while a new tip may start, false
 * from the start of a slide until its tween completes. OnOpen sets the gate anew, so a slide cut
 * short by a close does not leave it shut for the next opening.
 */
#include "ui/guide/ui_tips_form.h"

#include "base/events/game_events.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "shell/form_base/ui_behavior.h"

namespace Ombrel {

void UITipsForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  auto* ui = gameObject().GetComponent<UIBehavior>();
  if (!ui) return;
  fullTipsBg = ui->FindGameObject("fullTipsBg");
  startPoint = ui->FindGameObject("startPoint");
  endPoint = ui->FindGameObject("endPoint");
  tipText = ui->FindText("tipText");
  if (fullTipsBg) fullTipsBg->SetActive(false);
}

void UITipsForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  isShowTips = true;
  Subscribe(TipsEventArgs::EventId,
            fw::EventHandler::Keyed(this, 0, [this](void* sender, fw::GameEventArgs& e) {
              OnEquipSlotFull(sender, e);
            }));
}

void UITipsForm::OnEquipSlotFull(void*, fw::GameEventArgs& e) {
  auto* tips = dynamic_cast<TipsEventArgs*>(&e);
  if (!tips || !isShowTips || !fullTipsBg || !startPoint || !endPoint) return;
  auto* tweens = eng::TweenManager::Of(world());
  if (!tweens) return;
  if (tipText) tipText->SetText(tips->tipsText);
  fullTipsBg->transform().SetPosition(startPoint->transform().position());
  fullTipsBg->SetActive(true);
  // Shut only after the widgets and the tween manager are known to be there. Nothing but the
  // tween's completion or a new OnOpen opens the gate again, so shutting it without a tween would
  // drop the tips that follow.
  isShowTips = false;
  eng::Ref<UITipsForm> self(this);
  // The banner's transform is set as the tween's target, which is the key OnClose uses to kill it.
  // The completion holds the form by a weak handle and does nothing once the form is gone.
  tweens->Move(fullTipsBg->transform(), endPoint->transform().position(), kMoveSeconds)
      .SetTarget(&fullTipsBg->transform())
      .OnComplete([self] {
        if (!self) return;
        if (self->fullTipsBg) self->fullTipsBg->SetActive(false);
        self->isShowTips = true;
      });
}

void UITipsForm::OnClose(bool isShutdown, void* userData) {
  GuiFormEx::OnClose(isShutdown, userData);  // drops the tips subscription
  if (auto* tweens = eng::TweenManager::Of(world()); tweens && fullTipsBg)
    tweens->Kill(&fullTipsBg->transform());
  if (fullTipsBg) fullTipsBg->SetActive(false);
}

}  // namespace Ombrel
