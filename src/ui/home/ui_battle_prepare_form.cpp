/*
 * Shows one stage at a time and turns button presses into a page step, a battle start or another
 * form. The shown number lives in the player data; RefreshView reads it, caches the matching stage
 * row in stageData and sets the picture and arrows, then RefreshText writes the texts from that
 * row. Paging changes the number and runs RefreshView again, while a language change needs only
 * the text half. OnBattle uses the cached row for the level id, so the view has to be refreshed
 * before a battle can start from it.
 */
#include "ui/home/ui_battle_prepare_form.h"

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/stage_data.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

void UIBattlePrepareForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    settingsBtn = _uiBehavior->FindButton("settings_btn");
    chapterText = _uiBehavior->FindText("chapter_text");
    chapterNameText = _uiBehavior->FindText("chapter_name_text");
    leftBtn = _uiBehavior->FindButton("left_btn");
    levelIcon = _uiBehavior->FindImage("level_icon");
    monsterInfoBtn = _uiBehavior->FindButton("monster_info_btn");
    rightBtn = _uiBehavior->FindButton("right_btn");
    battleBtn = _uiBehavior->FindButton("battle_btn");
  }
  if (GameEntry::Data) {
    dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
    dataLevel = GameEntry::Data->GetData<Data::DataLevel>();
  }
}

void UIBattlePrepareForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  AddButtonListener(battleBtn, [this] { OnBattle(); });
  AddButtonListener(leftBtn, [this] { OnPage(-1); });
  AddButtonListener(monsterInfoBtn, [this] { OnMonsterInfo(); });
  AddButtonListener(rightBtn, [this] { OnPage(1); });
  AddButtonListener(settingsBtn, [this] { OnSettings(); });
  // Fills the view before the subscriptions and the guide check, so stageData is looked up by the
  // time an event or a tap needs it.
  RefreshView();
  Subscribe(MainFormTogglesEventArgs::EventId,
            fw::EventHandler(this, &UIBattlePrepareForm::OnMainFormToggles));
  Subscribe(UIFormOpenedEventArgs::EventId,
            fw::EventHandler(this, &UIBattlePrepareForm::OnUIFormOpened));
  Subscribe(PlayerItemChangeEventArgs::EventId,
            fw::EventHandler(this, &UIBattlePrepareForm::OnPlayerItemChange));
  Subscribe(LanguageChangeEventArgs::EventId,
            fw::EventHandler(this, &UIBattlePrepareForm::OnLanguageChange));
  if (dataPlayer && dataPlayer->CheckGuideShouldBeShow(GuideStep::Battle) && battleBtn &&
      GameEntry::Event) {
    eng::GameObject& target = battleBtn->gameObject();
    GameEntry::Event->Fire(
        this, ShowGuidePrintFingerEventArgs::Create(&target, target.transform().position(), true));
  }
  if (GameEntry::Event)
    GameEntry::Event->Fire(this, UIFormOpenedEventArgs::Create(EnumUIForm::UIBattlePrepareForm));
}

// Brings the whole view in line with stageDisplayNum. When the stage has no row, the picture and
// the name keep their previous content, while the chapter number and the arrows still follow the
// new number.
void UIBattlePrepareForm::RefreshView() {
  if (!dataPlayer || !dataLevel) return;
  int shown = dataPlayer->stageDisplayNum;
  stageData = dataLevel->GetStageData(shown);
  if (levelIcon && stageData)
    levelIcon->SetSprite(SpriteLoadManage::Sprite("UIBattlePrepareForm", stageData->StageIcon()));
  // The arrows carry the paging limits. With a highest stage of 3, stage 1 shows only the right
  // arrow, stage 2 both and stage 3 only the left; with a highest stage of 1 both are hidden.
  if (leftBtn) leftBtn->gameObject().SetActive(shown > 1);
  if (rightBtn) rightBtn->gameObject().SetActive(shown < dataPlayer->userData.currentHighestStage);
  RefreshText();
}

void UIBattlePrepareForm::RefreshText() {
  if (!dataPlayer) return;
  if (chapterText)
    chapterText->SetText(fw::Log::Format("Chapter {0}", dataPlayer->stageDisplayNum));
  if (chapterNameText && stageData) chapterNameText->SetText(stageData->Name());
}

// The step is -1 or 1 and is added without a range check. The range is kept by RefreshView, which
// hides the arrow that would lead out of it.
void UIBattlePrepareForm::OnPage(int step) {
  if (dataPlayer) dataPlayer->stageDisplayNum += step;
  RefreshView();
}

// Finishes the battle guide step if it is due, then stops the music, announces the level and swaps
// forms. The start event is fired before the battling form is opened, and this form closes last.
void UIBattlePrepareForm::OnBattle() {
  if (dataPlayer && dataPlayer->CheckGuideShouldBeShow(GuideStep::Battle))
    dataPlayer->FinishGuide(GuideStep::Battle);
  SoundExtension::StopMusic(GameEntry::Sound);
  if (GameEntry::Event && stageData)
    GameEntry::Event->Fire(this, StartLevelEventArgs::Create(LevelType::MainLine, stageData->Id()));
  UIExtension::OpenUIForm(EnumUIForm::UIBattlingForm);
  Close(false);
}

void UIBattlePrepareForm::OnMonsterInfo() {
  if (dataPlayer)
    UIExtension::OpenUIForm(EnumUIForm::UIMonsterInfoForm,
                            UIMonsterInfoParam::Create(dataPlayer->stageDisplayNum));
}

void UIBattlePrepareForm::OnSettings() { UIExtension::OpenUIForm(EnumUIForm::UISettingForm); }

// Closes the form as soon as the toggle event names a tab other than Battle.
void UIBattlePrepareForm::OnMainFormToggles(void*, fw::GameEventArgs& e) {
  if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Battle)
    Close(false);
}

}  // namespace Ombrel
