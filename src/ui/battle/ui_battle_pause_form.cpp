/*
 * Binds the pause dialog's widgets in OnInit, and at each opening shows the gold passed in by the
 * opener and wires the three buttons. Continue and quit differ only in the event they fire before
 * closing the dialog; the gained-buff button opens a further form and leaves this one open.
 */
#include "ui/battle/ui_battle_pause_form.h"

#include <string>

#include "base/events/game_events.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

void UIBattlePauseForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (!_uiBehavior) return;
  goldEarnedText = _uiBehavior->FindText("gold_earned_text");
  goldNumText = _uiBehavior->FindText("gold_num_text");
  backBtn = _uiBehavior->FindButton("back_btn");
  quitBtn = _uiBehavior->FindButton("quit_btn");
  gainedBuffBtn = _uiBehavior->FindButton("gained_buff_btn");
  gainedBuffBtnText = _uiBehavior->FindText("gained_buff_btn_text");
}

void UIBattlePauseForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  auto* param = UIFormParam::As<UIBattlePauseParam>(userData);
  // The gold is a snapshot taken when the dialog was opened, not a live value. Without a param the
  // text reads 0.
  if (goldNumText) goldNumText->SetText(std::to_string(param ? param->GoldNum : 0));
  AddButtonListener(backBtn, [this] {
    // GameEntry::Event may be null; the dialog then still closes, but nobody is told to continue.
    if (GameEntry::Event) GameEntry::Event->Fire(this, OnBattleContinueEventsArgs::Create());
    Close(false);
  });
  AddButtonListener(quitBtn, [this] {
    if (GameEntry::Event) GameEntry::Event->Fire(this, PauseSettleLevelEventArgs::Create());
    Close(false);
  });
  AddButtonListener(gainedBuffBtn,
                    [] { UIExtension::OpenUIForm(EnumUIForm::UIBattleGainedBuffForm); });
}

}  // namespace Ombrel
