/*
 * Shows one weapon family at a time and lets the player upgrade it or page to its neighbours.
 * _CurrentEquipId decides what is shown: opening and paging set it, mark the family as viewed,
 * save, and then redraw from the tables and the saved progress. FillView draws the family and
 * ShowUpgradeState the upgrade button with its cost; an upgrade changes the save first and then
 * runs both again. Preview skeletons may arrive late and are checked against _CurrentEquipId
 * before they are used.
 */
#include "ui/home/ui_army_detail_info_form.h"

#include <algorithm>

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "base/util/int_string_utility.h"
#include "data/player/data_player.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/data_equip_level.h"
#include "data/stores/combat/equip_data.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"
#include "ui/home/army_display_order.h"
#include "ui/home/data_store.h"
#include "ui/home/ui_monster_info_form.h"
#include "ui/widgets/ui_utility.h"

namespace Ombrel {

void UIArmyDetailSkillCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  // Without a UIBehavior the widget pointers stay null, and ConfigureCell then skips them one by
  // one.
  if (!_uiBehavior) return;
  levelText = _uiBehavior->FindText("level_text");
  levelNumText = _uiBehavior->FindText("level_num_text");
  skillDetailText = _uiBehavior->FindText("skill_detail_text");
  mask = _uiBehavior->FindImage("mask");
}

void UIArmyDetailSkillCell::ConfigureCell(int level, const std::string& stat, bool isUnlock) {
  if (levelNumText) levelNumText->SetText(std::to_string(level));
  if (skillDetailText) skillDetailText->SetText(stat);
  // The mask is set both ways, so configuring the same cell again leaves nothing of its former
  // state.
  if (mask) mask->gameObject().SetActive(!isUnlock);
}

void UIArmyDetailInfoForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    goldNumText = _uiBehavior->FindText("gold_num_text");
    equipSkeleton = _uiBehavior->FindSkeletonGraphic("equip_skeleton");
    equipNameText = _uiBehavior->FindText("equip_name_text");
    closeBtn = _uiBehavior->FindButton("close_btn");
    equipIcon = _uiBehavior->FindImage("equip_icon");
    levelText = _uiBehavior->FindText("level_text");
    introductionText = _uiBehavior->FindText("introduction_text");
    introductionDetailText = _uiBehavior->FindText("introduction_detail_text");
    atkStatNumText = _uiBehavior->FindText("atk_stat_num_text");
    hpStatNumText = _uiBehavior->FindText("hp_stat_num_text");
    cdStatNumText = _uiBehavior->FindText("cd_stat_num_text");
    skillTitleText = _uiBehavior->FindText("skill_title_text");
    skills = _uiBehavior->Find<eng::ui::ScrollRect>("skills");
    upgradeBtn = _uiBehavior->FindButton("upgrade_btn");
    upgradeText = _uiBehavior->FindText("upgrade_text");
    upgradeCost = _uiBehavior->FindGameObject("upgrade_cost");
    costNumText = _uiBehavior->FindText("cost_num_text");
    maxText = _uiBehavior->FindText("max_text");
    leftBtn = _uiBehavior->FindButton("left_btn");
    rightBtn = _uiBehavior->FindButton("right_btn");
  }
  // DataStore gives null while there is no data component, and these pointers are fetched only
  // once, so the methods below test them before use.
  dataPlayer = DataStore<Data::DataPlayer>();
  dataEquip = DataStore<Data::DataEquip>();
  dataEquipLevel = DataStore<Data::DataEquipLevel>();
  dataBuff = DataStore<Data::DataBuff>();
}

eng::GameObject* UIArmyDetailInfoForm::SkillRows() const {
  return skills && skills->content() ? &skills->content()->gameObject() : nullptr;
}

// Settles which family to show before anything is drawn: the one asked for if it is in the list,
// otherwise the first of the list. The viewed mark is saved next, then the view is filled and the
// buttons are connected. The tutorial finger comes after ShowUpgradeState, which has by then set
// whether the button can be pressed.
void UIArmyDetailInfoForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  auto* param = UIFormParam::As<UIArmyDetailInfoParam>(userData);
  _CurrentEquipId = param ? param->EquipId : 0;
  // Only unlocked families get in, so paging cannot reach a locked one. The list is built once per
  // opening and OnPage walks this copy.
  _EquipIdList = dataPlayer && dataEquip ? ArmyDisplayOrder(*dataPlayer, *dataEquip, true)
                                         : std::vector<int>{};
  // Opened without a family the army shows (only a tool does that), it shows the first one.
  if (std::find(_EquipIdList.begin(), _EquipIdList.end(), _CurrentEquipId) == _EquipIdList.end()) {
    // With no unlocked family there is nothing to draw, but the close button must still work or
    // the player could not leave.
    if (_EquipIdList.empty()) {
      AddButtonListener(closeBtn, [this] { Close(false); });
      return;
    }
    _CurrentEquipId = _EquipIdList.front();
  }
  if (!dataPlayer) return;
  if (auto* info = dataPlayer->userData.currentEquipInfoDic.Find(_CurrentEquipId)) info->Viewed();
  dataPlayer->SaveData();
  FillView();
  AddButtonListener(closeBtn, [this] { Close(false); });
  // The upgrade plays its own sound, and none when it is refused.
  AddButtonListener(
      upgradeBtn, [this] { OnUpgrade(); }, false);
  ShowUpgradeState();
  EnumOpReason reason = EnumOpReason::None;
  // The finger is asked for only when the upgrade could be done right now. The mask lets touches
  // through only at the button, and with a disabled button there the player would have nothing to
  // press.
  if (dataPlayer->CheckEquipCanUpgrade(_CurrentEquipId, reason) &&
      dataPlayer->CheckGuideShouldBeShow(GuideStep::EquipLevelUp) && upgradeBtn &&
      GameEntry::Event) {
    eng::GameObject& target = upgradeBtn->gameObject();
    GameEntry::Event->Fire(
        this, ShowGuidePrintFingerEventArgs::Create(&target, target.transform().position(), true));
  }
  AddButtonListener(leftBtn, [this] { OnPage(-1); });
  AddButtonListener(rightBtn, [this] { OnPage(1); });
}

void UIArmyDetailInfoForm::OnClose(bool isShutdown, void* userData) {
  GuiFormEx::OnClose(isShutdown, userData);  // removes the buttons' listeners
}

// Returns exactly one text per entry of UnlockBuffLevel, in the same order, because FillView pairs
// the two lists by index. A stored text "Gain {0}" with a buff named "Burn" becomes "Gain Burn"; a
// buff id of 0 means that the text is used as stored.
std::vector<std::string> UIArmyDetailInfoForm::AbilityTexts(int equipId) const {
  std::vector<std::string> texts;
  const Data::EquipData* equip = dataEquip ? dataEquip->GetEquipData(equipId) : nullptr;
  if (!equip) return texts;
  for (size_t i = 0; i < equip->UnlockBuffLevel().size(); ++i) {
    auto [text, buffId] = equip->GetUnlockBuffDesc(static_cast<int>(i));
    if (buffId != 0) {
      const Data::BuffData* buff = dataBuff ? dataBuff->GetBuffData(buffId) : nullptr;
      if (buff)
        text = fw::Log::Format(text, buff->Name());
      else
        fw::Log::Error(
            "Ability {0} of weapon family '{1}' names buff '{2}', which is not in the buff table.",
            i, equipId, buffId);
    }
    // Also reached when the buff is missing from the table. Leaving the text out would shift the
    // later ones onto the wrong unlock levels.
    texts.push_back(std::move(text));
  }
  return texts;
}

// Draws everything but the upgrade controls. It needs the family's table record and its saved
// progress and stops with a log entry if either is missing. A missing level row is milder: level,
// attack and hit points keep their former texts and the rest is still filled.
void UIArmyDetailInfoForm::FillView() {
  const Data::EquipData* equip = dataEquip ? dataEquip->GetEquipData(_CurrentEquipId) : nullptr;
  const auto* info =
      dataPlayer ? dataPlayer->userData.currentEquipInfoDic.Find(_CurrentEquipId) : nullptr;
  if (!equip || !info || !dataEquipLevel) {
    fw::Log::Error("Weapon family '{0}' has no table record or no saved progress.",
                   _CurrentEquipId);
    return;
  }
  const Data::EquipLevelData* row = dataEquipLevel->GetEquipLevelData(_CurrentEquipId, info->level);
  if (goldNumText)
    goldNumText->SetText(IntStringUtility::BigIntegerToString3(
        BigInteger(static_cast<long>(dataPlayer->GetRewardItemNum(EnumRewardItem::Coin)))));
  // A copy of the id, taken by value, ties the request to this family. If the player pages from
  // family 3 to family 4 before the skeleton of 3 arrives, 3 no longer equals _CurrentEquipId and
  // the late skeleton is dropped. The weak handle covers a form that is gone by then.
  int shown = _CurrentEquipId;
  RequestPreview(equipSkeleton, equip->ShowSkeletonName(),
                 [self = eng::Ref<UIArmyDetailInfoForm>(this), shown] {
                   return self && self->_CurrentEquipId == shown;
                 });
  if (equipNameText) equipNameText->SetText(equip->Name());
  if (equipIcon) equipIcon->SetSprite(SpriteLoadManage::Sprite("ArmyCardIcon", equip->Icon()));
  if (row) {
    if (levelText) levelText->SetText(fw::Log::Format("LV: {0}", row->Level()));
    if (atkStatNumText) atkStatNumText->SetText(std::to_string(row->Atk()));
    if (hpStatNumText) hpStatNumText->SetText(std::to_string(row->Hp()));
  } else {
    fw::Log::Error("Weapon family '{0}' has no level row for level {1}.", _CurrentEquipId,
                   info->level);
  }
  if (introductionDetailText) introductionDetailText->SetText(equip->Desc());
  if (cdStatNumText) cdStatNumText->SetText(fw::Log::Format("{0}s", equip->CD()));
  eng::GameObject* rows = SkillRows();
  if (!rows) return;
  // The old rows have to go first, or each refresh would add its rows below those of the family
  // shown before.
  UIUtility::DestroyChildren(*rows, true);
  std::vector<std::string> texts = AbilityTexts(_CurrentEquipId);
  for (size_t i = 0; i < texts.size(); ++i) {
    // The index fits both lists, since AbilityTexts gives one text per unlock level. Reaching the
    // level is enough: at level 5 a row for level 5 is unmasked and a row for level 6 stays
    // masked.
    int unlockLevel = equip->UnlockBuffLevel()[i];
    if (auto* cell = MakeCell<UIArmyDetailSkillCell>(UIArmyDetailSkillCell::kTemplate, *rows))
      cell->ConfigureCell(unlockLevel, texts[i], info->level >= unlockLevel);
  }
}

// Tells three cases apart. If the upgrade is possible, the button is active and the cost is shown.
// If it is refused below the top level, the button is disabled but the cost stays visible. At the
// top level the cost and the upgrade text give way to the max text.
void UIArmyDetailInfoForm::ShowUpgradeState() {
  if (!dataPlayer) return;
  EnumOpReason reason = EnumOpReason::None;
  bool can = dataPlayer->CheckEquipCanUpgrade(_CurrentEquipId, reason);
  if (upgradeBtn) upgradeBtn->SetInteractable(can);
  // The refusal's reason is needed because the plain result is false both at the top level and for
  // other refusals.
  bool top = reason == EnumOpReason::LevelMax;
  if (upgradeText) upgradeText->gameObject().SetActive(!top);
  if (upgradeCost) upgradeCost->SetActive(!top);
  if (maxText) maxText->gameObject().SetActive(top);
  if (top) return;
  // The price stands in the row of the level being bought, not in that of the current one: a
  // family at level 4 shows the UnlockCost of row 5.
  const auto* info = dataPlayer->userData.currentEquipInfoDic.Find(_CurrentEquipId);
  const Data::EquipLevelData* next =
      info && dataEquipLevel ? dataEquipLevel->GetEquipLevelData(_CurrentEquipId, info->level + 1)
                             : nullptr;
  if (costNumText && next)
    costNumText->SetText(IntStringUtility::BigIntegerToString3(BigInteger(next->UnlockCost())));
}

// Both parts read the saved progress afresh, so call this after changing the family or its level.
void UIArmyDetailInfoForm::RefreshUI() {
  FillView();
  ShowUpgradeState();
}

// A refused upgrade ends at the check, before the sound. UpgradeEquip reports its own success, and
// when it fails the view, the event and the tutorial step are left alone.
void UIArmyDetailInfoForm::OnUpgrade() {
  if (!dataPlayer || !dataEquipLevel) return;
  EnumOpReason reason = EnumOpReason::None;
  // Asked again at the click, because the answer that enabled the button dates from the last
  // ShowUpgradeState.
  if (!dataPlayer->CheckEquipCanUpgrade(_CurrentEquipId, reason)) return;
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Upgrade);
  if (!dataPlayer->UpgradeEquip(_CurrentEquipId)) return;
  RefreshUI();
  // Fired after the upgrade, so that a listener reads the new level and the gold that is left.
  if (GameEntry::Event) GameEntry::Event->Fire(this, RefreshArmyEventArgs::Create());
  // Any successful upgrade made while the step is due finishes it, whether or not the finger was
  // shown when the form opened.
  if (dataPlayer->CheckGuideShouldBeShow(GuideStep::EquipLevelUp))
    dataPlayer->FinishGuide(GuideStep::EquipLevelUp);
}

void UIArmyDetailInfoForm::OnPage(int step) {
  if (_EquipIdList.empty() || !dataPlayer) return;
  int n = static_cast<int>(_EquipIdList.size());
  int at = 0;
  for (int i = 0; i < n; ++i)
    if (_EquipIdList[i] == _CurrentEquipId) at = i;
  // In C++ the remainder of a negative number is not positive, hence the added n. With four
  // families, stepping back from index 0 gives -1 % 4 = -1, then (-1 + 4) % 4 = 3, the last one.
  // Stepping on from index 3 gives 4 % 4 = 0, and the added n changes nothing.
  _CurrentEquipId = _EquipIdList[((at + step) % n + n) % n];
  // Paging counts as viewing just as opening does, so the mark is set and saved here too.
  if (auto* info = dataPlayer->userData.currentEquipInfoDic.Find(_CurrentEquipId)) info->Viewed();
  dataPlayer->SaveData();
  RefreshUI();
}

}  // namespace Ombrel
