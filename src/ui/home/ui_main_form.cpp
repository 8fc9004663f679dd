/*
 * Runs the home screen's frame from two inputs: toggle callbacks, wired in OnOpen and removed in
 * OnClose, and game events subscribed in OnOpen. A toggle that goes on opens its tab's form, and a
 * tab form that reports it has opened is answered with its tab type. kTabs ties toggle, form and
 * tip together, so the loops and lookups work from that table. Red points and the tutorial finger
 * are worked out afresh from DataPlayer at each refresh; nothing about them is stored here.
 */
#include "ui/home/ui_main_form.h"

#include <string>

#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_captain_skill_tree.h"
#include "engine/core/debug_log.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/event/event_pool.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {

struct TabInfo {
  MainFormToggleType type;
  EnumUIForm form;
  FunctionTipEnum tip;
};

// Tab() indexes this table by the enum's integer value, so the entries must stay in the order of
// the MainFormToggleType values. A new tab also needs a case in ToggleOf, or its toggle comes back
// null and gets no listener.
constexpr TabInfo kTabs[] = {
    {MainFormToggleType::Captain, EnumUIForm::UICaptainForm, FunctionTipEnum::CaptainForm},
    {MainFormToggleType::Battle, EnumUIForm::UIBattlePrepareForm,
     FunctionTipEnum::BattlePrepareForm},
    {MainFormToggleType::Army, EnumUIForm::UIArmyForm, FunctionTipEnum::ArmyForm},
};

const TabInfo& Tab(MainFormToggleType type) { return kTabs[static_cast<int>(type)]; }

// Passes a missing toggle on as null, which SetShown ignores, so callers can chain the two without
// checks of their own.
eng::GameObject* Below(eng::ui::Toggle* toggle, std::string_view path) {
  return toggle ? toggle->gameObject().Find(path) : nullptr;
}

void SetShown(eng::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void UIMainForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (uiBehavior) {
    top = uiBehavior->FindGameObject("top");
    goldNumberText = uiBehavior->FindText("gold_number_text");
    bottomToggles = uiBehavior->FindGameObject("bottom_toggles");
    armyToggle = uiBehavior->FindToggle("army_toggle");
    battleToggle = uiBehavior->FindToggle("battle_toggle");
    captainToggle = uiBehavior->FindToggle("captain_toggle");
  }
  dataPlayer = GameEntry::Data ? GameEntry::Data->GetData<Data::DataPlayer>() : nullptr;
}

eng::ui::Toggle* UIMainForm::ToggleOf(MainFormToggleType type) const {
  switch (type) {
    case MainFormToggleType::Captain:
      return captainToggle;
    case MainFormToggleType::Battle:
      return battleToggle;
    case MainFormToggleType::Army:
      return armyToggle;
  }
  return nullptr;
}

void UIMainForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  // Without a parameter the opening stops here: no event is subscribed, no toggle gets a listener
  // and no tab form is opened.
  if (!userData) {
    uiMainParam = nullptr;
    eng::DebugLog::Error("uiMainParam is nil");
    return;
  }
  uiMainParam = UIFormParam::As<UIMainParam>(userData);
  // OnClose clears this pointer, so an instance that is opened again has to fetch it here.
  if (!dataPlayer && GameEntry::Data) dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();

  Subscribe(PlayerItemChangeEventArgs::EventId,
            fw::EventHandler(this, &UIMainForm::OnPlayerItemChange));
  Subscribe(BattleStateChangedEventArgs::EventId,
            fw::EventHandler(this, &UIMainForm::OnBattleStateChanged));
  Subscribe(ResetMainFormEventArgs::EventId, fw::EventHandler(this, &UIMainForm::OnResetMainForm));
  Subscribe(RefreshMainFormEventArgs::EventId,
            fw::EventHandler(this, &UIMainForm::OnRefreshMainForm));
  Subscribe(UIFormOpenedEventArgs::EventId, fw::EventHandler(this, &UIMainForm::OnUIFormOpened));
  Subscribe(OnRefreshMainFormTipsEventArgs::EventId,
            fw::EventHandler(this, &UIMainForm::OnRefreshMainFormTips));
  Subscribe(LanguageChangeEventArgs::EventId,
            fw::EventHandler(this, &UIMainForm::OnLanguageChange));

  // The listeners go on before the battle toggle is switched on, so a change it reports already
  // reaches OnToggleChanged. The tab type is captured by value, one per toggle.
  for (const TabInfo& tab : kTabs)
    if (eng::ui::Toggle* toggle = ToggleOf(tab.type))
      toggle->onValueChanged.AddListener(
          [this, type = tab.type](bool on) { OnToggleChanged(type, on); });
  if (battleToggle) battleToggle->SetIsOn(true);
  // Sets every highlight directly, so the starting state does not depend on which toggles reported
  // a change.
  for (const TabInfo& tab : kTabs)
    SetShown(Below(ToggleOf(tab.type), "select_bg"), tab.type == MainFormToggleType::Battle);

  RefreshAllTips();
  RefreshGoldText();
  // Requested here whether or not the toggle's callback has already asked for the form.
  UIExtension::OpenUIForm(EnumUIForm::UIBattlePrepareForm);
  if (GameEntry::Event) GameEntry::Event->Fire(this, OpenMainFormSuccessEventArgs::Create());
  SoundExtension::PlayMusic(GameEntry::Sound, EnumSound::BGM_Main);
}

void UIMainForm::OnClose(bool isShutdown, void* userData) {
  GuiFormEx::OnClose(isShutdown, userData);
  // OnOpen adds a listener at each opening; if they stayed, one tab change after a second opening
  // would run OnToggleChanged twice.
  for (const TabInfo& tab : kTabs)
    if (eng::ui::Toggle* toggle = ToggleOf(tab.type)) toggle->onValueChanged.RemoveAllListeners();
  dataPlayer = nullptr;
}

// Going off hides the highlight and works out the red point again, since the player may have used
// up or gained something to do on that tab. Going on plays the click and opens the tab's form,
// leaving the red point as it is.
void UIMainForm::OnToggleChanged(MainFormToggleType type, bool isOn) {
  eng::ui::Toggle* toggle = ToggleOf(type);
  SetShown(Below(toggle, "select_bg"), isOn);
  if (!isOn) {
    RefreshTips(type);
    return;
  }
  PlayUISound(static_cast<int>(EnumSound::Sound_UI_Button));
  UIExtension::OpenUIForm(Tab(type).form);
}

void UIMainForm::RefreshTips(MainFormToggleType type) {
  eng::ui::Toggle* toggle = ToggleOf(type);
  eng::GameObject* redPoint = Below(toggle, "icon/red_point");
  // Hidden first, then shown only if all conditions hold, so a missing player store or a locked
  // toggle ends with no red point.
  SetShown(redPoint, false);
  if (toggle && toggle->interactable() && dataPlayer &&
      dataPlayer->CheckTips(Tab(type).tip) == TipType::RedPoint)
    SetShown(redPoint, true);
}

void UIMainForm::ShowFingerOn(eng::ui::Toggle* toggle) {
  if (!toggle || !GameEntry::Event) return;
  eng::GameObject& target = toggle->gameObject();
  GameEntry::Event->Fire(
      this, ShowGuidePrintFingerEventArgs::Create(&target, target.transform().position(), true));
}

// Besides the red points this can point the tutorial finger at one tab. The captain step is tested
// first and returns, so at most one finger event is fired per call.
void UIMainForm::RefreshAllTips() {
  for (const TabInfo& tab : kTabs) RefreshTips(tab.type);
  if (!dataPlayer) return;
  if (dataPlayer->CheckGuideShouldBeShow(GuideStep::CaptainSkillLevelUp)) {
    // The equipment step waits until the captain step is finished, whether a node is
    // affordable now or not.
    auto* tree = GameEntry::Data->GetData<Data::DataCaptainSkillTree>();
    // Only the ids are used: the unlocked value is not read, and the player store decides whether
    // a node can be upgraded. The first match is enough, as the finger points at the tab and not
    // at a node.
    for (const auto& [id, unlocked] : dataPlayer->userData.captainSkillDic) {
      const Data::CaptainSkillTreeData* node = tree ? tree->GetCaptainSkillTreeData(id) : nullptr;
      if (node && dataPlayer->CheckCaptainSkillTreeNodeCanUpgrade(*node)) {
        ShowFingerOn(captainToggle);
        break;
      }
    }
    return;
  }
  if (dataPlayer->CheckGuideShouldBeShow(GuideStep::EquipLevelUp)) {
    for (const auto& [equipId, info] : dataPlayer->userData.currentEquipInfoDic) {
      // Required by the call as an output; the reason itself is not used.
      EnumOpReason reason;
      if (info.isUnlock && dataPlayer->CheckEquipCanUpgrade(equipId, reason)) {
        ShowFingerOn(armyToggle);
        break;
      }
    }
  }
}

void UIMainForm::RefreshGoldText() {
  if (goldNumberText && dataPlayer)
    goldNumberText->SetText(std::to_string(dataPlayer->GetRewardItemNum(EnumRewardItem::Coin)));
}

// The event's content is not examined: a change to any item rewrites the gold from the current
// total.
void UIMainForm::OnPlayerItemChange(void*, fw::GameEventArgs&) { RefreshGoldText(); }

void UIMainForm::OnBattleStateChanged(void*, fw::GameEventArgs& e) {
  // The cast relies on this handler being subscribed under BattleStateChangedEventArgs::EventId
  // alone.
  auto& args = static_cast<BattleStateChangedEventArgs&>(e);
  switch (args.StateAfterChange) {
    case BattleState::Battling:
      SetShown(top, false);
      SetShown(bottomToggles, false);
      break;
    case BattleState::Stop:
      SetShown(top, true);
      SetShown(bottomToggles, true);
      // Only a main-line level forces the battle tab; after other level types the selected tab
      // stays as it was.
      if (dataPlayer && dataPlayer->LastLevelType == LevelType::MainLine) {
        if (battleToggle) battleToggle->SetIsOn(true);
        // Refused by the single-instance rule when the toggle just opened it.
        UIExtension::OpenUIForm(EnumUIForm::UIBattlePrepareForm);
      }
      // Recomputed after the toggle work, because a battle can change what the player owns and so
      // what is affordable.
      RefreshAllTips();
      RefreshGoldText();
      SoundExtension::PlayMusic(GameEntry::Sound, EnumSound::BGM_Main);
      break;
    // Changes nothing, so bars hidden at Battling stay hidden through the settlement until Stop
    // shows them.
    case BattleState::Settlement:
      break;
  }
}

// Opens no form itself; that is left to OnToggleChanged if the toggle reports a change.
void UIMainForm::OnResetMainForm(void*, fw::GameEventArgs&) {
  if (battleToggle) battleToggle->SetIsOn(true);
}

void UIMainForm::OnRefreshMainForm(void*, fw::GameEventArgs&) {
  RefreshAllTips();
  RefreshGoldText();
}

// Forms outside kTabs get no answer. UIMonsterInfoForm, for example, fires the same event but
// matches no entry, so the tab forms under it are not told to close.
void UIMainForm::OnUIFormOpened(void*, fw::GameEventArgs& e) {
  auto& args = static_cast<UIFormOpenedEventArgs&>(e);
  for (const TabInfo& tab : kTabs)
    if (tab.form == args.OpenedUIForm) {
      if (GameEntry::Event)
        GameEntry::Event->Fire(this, MainFormTogglesEventArgs::Create(tab.type));
      return;
    }
}

void UIMainForm::OnRefreshMainFormTips(void*, fw::GameEventArgs& e) {
  auto& args = static_cast<OnRefreshMainFormTipsEventArgs&>(e);
  switch (args.functionTipEnum) {
    case FunctionTipEnum::AllForm:
      // Refreshing all tabs may also fire the finger event; the single-tab cases below touch only
      // one red point.
      RefreshAllTips();
      break;
    case FunctionTipEnum::CaptainForm:
      RefreshTips(MainFormToggleType::Captain);
      break;
    case FunctionTipEnum::BattlePrepareForm:
      RefreshTips(MainFormToggleType::Battle);
      break;
    case FunctionTipEnum::ArmyForm:
      RefreshTips(MainFormToggleType::Army);
      break;
  }
}

}  // namespace Ombrel
