/*
 * Presents the result of a battle and pays out its gold when opened. The param decides everything
 * shown: win or lose picks the sound and the skeleton, and the same gold figure is both displayed
 * and credited. The Home button only closes the form and sends the battle to Stop; it has no part
 * in the payout.
 */
#include "ui/battle/ui_settlement_form.h"

#include <string>

#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/stores/combat/stage_data.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

void UISettlementForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  dataPlayer = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (!_uiBehavior) return;
  winSkeleton = _uiBehavior->FindSkeletonGraphic("win_skeleton");
  loseSkeleton = _uiBehavior->FindSkeletonGraphic("lose_skeleton");
  chapterText = _uiBehavior->FindText("chapter_text");
  goldNumText = _uiBehavior->FindText("gold_num_text");
  homeBtn = _uiBehavior->FindButton("home_btn");
}

void UISettlementForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  auto* param = UIFormParam::As<UISettlementParam>(userData);
  // Without a param the result counts as a loss with 0 gold, so the form still opens and Home
  // still works.
  const bool isWin = param && param->IsWin;
  const int gold = param ? param->BattleCoinNum : 0;
  SoundExtension::StopMusic(GameEntry::Sound);
  SoundExtension::PlaySound(GameEntry::Sound,
                            isWin ? EnumSound::Sound_UI_Win : EnumSound::Sound_UI_Lose);
  // Both skeletons are set at every opening, because the one left active by an earlier result
  // would otherwise show beside the new one.
  if (winSkeleton) winSkeleton->gameObject().SetActive(isWin);
  if (loseSkeleton) loseSkeleton->gameObject().SetActive(!isWin);
  PlayShown(isWin ? winSkeleton : loseSkeleton);
  // A missing param or stage clears the text, so no name from an earlier battle stays behind.
  if (chapterText)
    chapterText->SetText(param && param->StageData ? param->StageData->Name() : std::string());
  if (goldNumText) goldNumText->SetText(std::to_string(gold));
  AddButtonListener(homeBtn, [this] {
    // Runs once: the form is closing after it, and a closing form's buttons do nothing.
    Close(false);
    if (GameEntry::Event)
      GameEntry::Event->Fire(this, ChangeBattleStateEventArgs::Create(BattleState::Stop));
  });
  // Credited here, once per opening; the store saves a credit at once.
  if (dataPlayer) dataPlayer->AddRewardItem(EnumRewardItem::Coin, gold, true);
}

void UISettlementForm::PlayShown(eng::SkeletonGraphic* skeleton) {
  eng::AnimationState* state = skeleton ? skeleton->animationState() : nullptr;
  // A missing skeleton or animation state skips only the animation; the rest of the form is
  // unaffected.
  if (!state) return;
  // Both animations use track 0, so the order matters: "action" starts now without looping, and
  // the looping "idle" is queued behind it.
  state->SetAnimation(0, "action", false);
  state->AddAnimation(0, "idle", true, 0);
}

}  // namespace Ombrel
