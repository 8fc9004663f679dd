/*
 * Deals out one card per offered buff and carries a single choice from the tap to the finish
 * event. A tapped card fires SelectBuffEventArgs, and both the other cards and the form react to
 * that one event: the cards shrink, while the form waits, fires the finish event and closes. The
 * cards and the form share a bool token, made anew in OnOpen before any card is configured, which
 * lets only the first tap through. Each card's settled_ and the form's finishing_ then keep later
 * events from starting the same work twice.
 */
#include "ui/battle/ui_battle_select_buff_form.h"

#include <utility>

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "base/subscriber/event_subscriber.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "framework/pool/reference_pool.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"
#include "ui/home/ui_monster_info_form.h"
#include "ui/widgets/ui_utility.h"

namespace Ombrel {

void UIBattleSelectBuffCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (!_uiBehavior) return;
  selectBtn = _uiBehavior->FindButton("select_btn");
  buffIcon = _uiBehavior->FindImage("buff_icon");
  buffTitleText = _uiBehavior->FindText("buff_title_text");
  buffDescText = _uiBehavior->FindText("buff_desc_text");
}

void UIBattleSelectBuffCell::ConfigureCell(Data::BuffData* buffData,
                                           std::shared_ptr<bool> choiceTaken) {
  // The subscriber is created on demand and given back in OnDisable, so a card that has been
  // disabled hears select events again only after another ConfigureCell.
  if (!_eventSubscriber) _eventSubscriber = EventSubscriber::Create(this);
  _eventSubscriber->Subscribe(SelectBuffEventArgs::EventId,
                              fw::EventHandler(this, &UIBattleSelectBuffCell::OnSelectBuff));
  _buffData = buffData;
  choiceTaken_ = std::move(choiceTaken);
  // A card without a buff keeps its subscription until OnDisable, but has no click listener, and
  // OnSelectBuff ignores events for it.
  if (!buffData) return;
  if (buffIcon)
    buffIcon->SetSprite(SpriteLoadManage::Sprite("BattleSelectBuffIcon", buffData->Icon()));
  if (buffTitleText) buffTitleText->SetText(buffData->Name());
  if (buffDescText) buffDescText->SetText(buffData->Desc());
  if (selectBtn) {
    // The listener holds a Ref instead of a bare this, so a click that arrives once the card is
    // gone finds null and does nothing.
    eng::Ref<UIBattleSelectBuffCell> self(this);
    selectBtn->onClick.AddListener([self] {
      if (UIBattleSelectBuffCell* cell = self.Get()) cell->OnSelect();
    });
  }
}

void UIBattleSelectBuffCell::OnSelect() {
  // One choice per opening: a second tap before the first choice's event is handled is dropped.
  if (!_buffData || settled_ || (choiceTaken_ && *choiceTaken_)) return;
  // Token and settled_ are both set before the event is fired, so whatever runs in answer to it
  // already sees the choice as made.
  if (choiceTaken_) *choiceTaken_ = true;
  settled_ = true;
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_PickCard);
  if (GameEntry::Event) GameEntry::Event->Fire(this, SelectBuffEventArgs::Create(_buffData->Id()));
  ScaleButton(kChosenScale);
}

void UIBattleSelectBuffCell::OnSelectBuff(void*, fw::GameEventArgs& e) {
  if (settled_ || !_buffData) return;
  // The comparison is by buff id, not by card. With offers 7, 7 and 9 and a tap on the first 7,
  // that card grows, the 9 shrinks, and the second 7 keeps its size; the shared token still
  // refuses a tap on it.
  if (static_cast<SelectBuffEventArgs&>(e).BuffId == _buffData->Id()) return;
  settled_ = true;
  ScaleButton(0);
}

void UIBattleSelectBuffCell::ScaleButton(float to) {
  if (!selectBtn) return;
  // Input is cut before the tween starts, so neither the growing card nor a shrinking one can be
  // pressed. This also holds when there is no tween manager and the size stays as it is.
  selectBtn->SetInteractable(false);
  if (eng::TweenManager* tweens = eng::TweenManager::Of(world()))
    tweens->Scale(selectBtn->gameObject().transform(), to, kScaleSeconds)
        .SetUpdate(true)
        .SetTarget(&selectBtn->gameObject());
}

void UIBattleSelectBuffCell::OnDisable() {
  if (!_eventSubscriber) return;
  // Unsubscribe first: once released to the pool the subscriber may be handed to another owner.
  // Clearing the pointer makes a second OnDisable harmless.
  _eventSubscriber->UnSubscribeAll();
  fw::ReferencePool::Release(_eventSubscriber);
  _eventSubscriber = nullptr;
}

void UIBattleSelectBuffForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  dataBuff = GameEntry::Data ? GameEntry::Data->GetData<Data::DataBuff>() : nullptr;
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (!_uiBehavior) return;
  titleText = _uiBehavior->FindText("title_text");
  buffs = _uiBehavior->FindGameObject("buffs");
  gainedBuffBtn = _uiBehavior->FindButton("gained_buff_btn");
  gainedBuffBtnText = _uiBehavior->FindText("gained_buff_btn_text");
}

void UIBattleSelectBuffForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  // The form object can be opened more than once, so both the flag and the token start afresh
  // here. Cards of an earlier opening keep their own, older token.
  finishing_ = false;
  choiceTaken_ = std::make_shared<bool>(false);
  if (buffs) {
    UIUtility::DestroyChildren(*buffs, false);
    // Opened without its param, the form shows no cards.
    if (auto* param = UIFormParam::As<UIBattleSelectBuffParam>(userData)) {
      for (Data::BuffData* buff : param->BuffList)
        if (auto* card =
                MakeCell<UIBattleSelectBuffCell>(UIBattleSelectBuffCell::kTemplate, *buffs))
          card->ConfigureCell(buff, choiceTaken_);
    }
  }
  AddButtonListener(gainedBuffBtn,
                    [] { UIExtension::OpenUIForm(EnumUIForm::UIBattleGainedBuffForm); });
  Subscribe(SelectBuffEventArgs::EventId,
            fw::EventHandler(this, &UIBattleSelectBuffForm::OnSelectOneBuff));
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_ShowCard);
}

std::vector<UIBattleSelectBuffCell*> UIBattleSelectBuffForm::Cards() const {
  std::vector<UIBattleSelectBuffCell*> out;
  if (!buffs) return out;
  // Children that carry no card component are skipped, so other objects may sit under the same
  // parent.
  for (const auto& child : buffs->children())
    if (!child->IsDestroyPending())
      if (auto* card = child->GetComponent<UIBattleSelectBuffCell>()) out.push_back(card);
  return out;
}

void UIBattleSelectBuffForm::OnSelectOneBuff(void*, fw::GameEventArgs& e) {
  // Only the first select event of an opening schedules a finish; further ones are dropped.
  if (finishing_) return;
  finishing_ = true;
  Data::BuffData* chosen =
      dataBuff ? dataBuff->GetBuffData(static_cast<SelectBuffEventArgs&>(e).BuffId) : nullptr;
  // The list has exactly one entry. That entry is null when there is no buff store, so a receiver
  // has to check the element and not just the size.
  std::vector<Data::BuffData*> buffDataList{chosen};
  // finish normally runs later from the tween callback, so it checks that the form still exists
  // and is still open before it touches it.
  eng::Ref<UIBattleSelectBuffForm> self(this);
  auto finish = [self, buffDataList] {
    UIBattleSelectBuffForm* form = self.Get();
    if (!form || !form->IsOpen()) return;
    if (GameEntry::Event)
      GameEntry::Event->Fire(form, FinishSelectBattleBuffEventArgs::Create(buffDataList));
    // At once, not after a fade: the battle may answer the finish with the next waiting level-up's
    // offer, and this form (opened once at a time) must be gone by then or that offer never shows
    // and the battle stays paused.
    form->Close(true);
  };
  eng::TweenManager* tweens = eng::TweenManager::Of(world());
  // With no tween manager there is nothing to wait on, so the choice is finished at once instead
  // of leaving the form open.
  if (!tweens) {
    finish();
    return;
  }
  // The wait of 0.6 s starts when the event is handled, as does the 0.5 s shrink of the other
  // cards, so they have been gone for about 0.1 s when the form closes. The target is this, the
  // key that OnClose kills by.
  tweens->Sequence()
      .AppendInterval(kFinishDelaySeconds)
      .AppendCallback(finish)
      .SetUpdate(true)
      .SetTarget(this);
}

void UIBattleSelectBuffForm::OnClose(bool isShutdown, void* userData) {
  GuiFormEx::OnClose(isShutdown, userData);
  // Drops a finish still waiting when the form is closed some other way. Left running, it could
  // fire into a new opening of the same form, where IsOpen would be true again.
  if (eng::TweenManager* tweens = eng::TweenManager::Of(world())) tweens->Kill(this);
  if (buffs) UIUtility::DestroyChildren(*buffs, true);
  choiceTaken_.reset();
}

}  // namespace Ombrel
