/*
 * Builds the army cards and keeps them current while the form is open. OnOpen empties both card
 * containers, walks the ids from ArmyDisplayOrder and creates one cell per id, and the unlock flag
 * in the player data picks both the container and the way the cell is configured. Each cell keeps
 * its own id and reads level, new mark and upgradability from the shared player store whenever it
 * is refreshed. The refresh event reruns that step for the cells under unlockCards, and a toggle
 * event for another tab closes the form.
 */
#include "ui/home/ui_army_form.h"

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "data/player/data_player.h"
#include "data/stores/combat/data_equip.h"
#include "data/stores/combat/equip_data.h"
#include "engine/core/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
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
#include "ui/home/army_display_order.h"
#include "ui/home/data_store.h"
#include "ui/home/ui_monster_info_form.h"
#include "ui/widgets/ui_utility.h"

namespace Ombrel {

void UIArmyCardCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    // The same object is fetched twice, here to show or hide it and below as the button that opens
    // the detail, so hiding it also takes the detail button away.
    unlockBg = _uiBehavior->FindGameObject("unlock_bg");
    detailInfoBtn = _uiBehavior->FindButton("unlock_bg");
    cardName = _uiBehavior->FindText("card_name");
    cardSkeleton = _uiBehavior->FindSkeletonGraphic("card_skeleton");
    upgradeTip = _uiBehavior->FindImage("upgrade_tip");
    redPoint = _uiBehavior->FindImage("red_point");
    levelText = _uiBehavior->FindText("level_text");
    levelNumText = _uiBehavior->FindText("level_num_text");
    lockImg = _uiBehavior->FindImage("lock_img");
    unlockText = _uiBehavior->FindText("unlock_text");
  }
  dataEquip = DataStore<Data::DataEquip>();
  dataPlayer = DataStore<Data::DataPlayer>();
}

// Sets the card up for one id, either as locked or as unlocked. The id is stored before the table
// lookup, so EquipId() returns it even when the lookup fails; in that case the error is logged and
// the widgets stay as they were.
void UIArmyCardCell::ConfigureCell(bool unlock, int equipId) {
  _EquipId = equipId;
  const Data::EquipData* equip = dataEquip ? dataEquip->GetEquipData(equipId) : nullptr;
  if (!equip) {
    fw::Log::Error("Weapon family '{0}' is not in the equipment table.", equipId);
    return;
  }
  if (unlockBg) unlockBg->SetActive(unlock);
  if (lockImg) lockImg->gameObject().SetActive(!unlock);
  // A locked card needs just the lock picture and the chapter text. It returns before the
  // listener, preview and level steps, which belong to the unlocked look.
  if (!unlock) {
    if (lockImg) lockImg->SetSprite(SpriteLoadManage::Sprite("ArmyLockIcon", equip->LockImg()));
    if (unlockText)
      unlockText->SetText(fw::Log::Format("chapter {0} unlock", equip->UnlockCondition()));
    return;
  }
  if (detailInfoBtn) {
    // Clearing first keeps a second ConfigureCell on the same cell from stacking listeners, which
    // would open the detail form twice per tap.
    detailInfoBtn->onClick.RemoveAllListeners();
    detailInfoBtn->onClick.AddListener([this] { OnDetail(); });
  }
  if (cardName) cardName->SetText(equip->Name());
  // The condition passed with the preview request holds only while the cell reference is set and
  // the cell still has the id asked for. If a cell is configured for 3 and then for 5, the
  // condition belonging to the request for 3 turns false.
  eng::Ref<UIArmyCardCell> self(this);
  RequestPreview(cardSkeleton, equip->ShowSkeletonName(),
                 [self, equipId] { return self && self->_EquipId == equipId; });
  RefreshCell();
}

// Touches only what can change while the card is on screen; name and preview are left to
// ConfigureCell. Without player data or an entry for the id, the card keeps its last state.
void UIArmyCardCell::RefreshCell() {
  if (!dataPlayer) return;
  const auto* info = dataPlayer->userData.currentEquipInfoDic.Find(_EquipId);
  if (!info) return;
  EnumOpReason reason = EnumOpReason::None;
  if (redPoint) redPoint->gameObject().SetActive(info->isNew);
  // The new mark wins over the arrow, so the two are not shown together. For a new family the
  // upgrade check is skipped altogether by the short circuit.
  if (upgradeTip)
    upgradeTip->gameObject().SetActive(!info->isNew &&
                                       dataPlayer->CheckEquipCanUpgrade(_EquipId, reason));
  if (levelNumText) levelNumText->SetText(std::to_string(info->level));
}

void UIArmyCardCell::OnDetail() {
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Button);
  UIExtension::OpenUIForm(EnumUIForm::UIArmyDetailInfoForm,
                          UIArmyDetailInfoParam::Create(_EquipId));
}

void UIArmyForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    unlockCards = _uiBehavior->FindGameObject("unlock_cards");
    lockTitleText = _uiBehavior->FindText("lock_title_text");
    lockCards = _uiBehavior->FindGameObject("lock_cards");
  }
  dataPlayer = DataStore<Data::DataPlayer>();
  dataEquip = DataStore<Data::DataEquip>();
}

void UIArmyForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  if (unlockCards) UIUtility::DestroyChildren(*unlockCards, true);
  if (lockCards) UIUtility::DestroyChildren(*lockCards, true);
  if (dataPlayer && dataEquip) {
    for (int id : ArmyDisplayOrder(*dataPlayer, *dataEquip, false)) {
      bool unlocked = dataPlayer->userData.currentEquipInfoDic.Find(id)->isUnlock;
      eng::GameObject* parent = unlocked ? unlockCards : lockCards;
      // A missing container drops just the cards meant for it; the other group is still built.
      if (!parent) continue;
      if (auto* card = MakeCell<UIArmyCardCell>(UIArmyCardCell::kTemplate, *parent))
        card->ConfigureCell(unlocked, id);
    }
  }
  if (GameEntry::Event)
    GameEntry::Event->Fire(this, UIFormOpenedEventArgs::Create(EnumUIForm::UIArmyForm));
  Subscribe(RefreshArmyEventArgs::EventId, fw::EventHandler(this, &UIArmyForm::OnRefreshArmy));
  Subscribe(MainFormTogglesEventArgs::EventId,
            fw::EventHandler(this, &UIArmyForm::OnMainFormToggles));
  if (!dataPlayer || !unlockCards || !dataPlayer->CheckGuideShouldBeShow(GuideStep::EquipLevelUp))
    return;
  // Fires the guide finger at the first card, in child order, that can be upgraded. It asks the
  // player data instead of looking at the arrow, because the arrow is hidden on a card still
  // marked new.
  for (size_t i = 0; i < unlockCards->childCount(); ++i) {
    auto* card = unlockCards->GetChild(i)->GetComponent<UIArmyCardCell>();
    EnumOpReason reason = EnumOpReason::None;
    if (!card || !dataPlayer->CheckEquipCanUpgrade(card->EquipId(), reason)) continue;
    eng::GameObject& target = card->gameObject();
    if (GameEntry::Event)
      GameEntry::Event->Fire(this, ShowGuidePrintFingerEventArgs::Create(
                                       &target, target.transform().position(), true));
    break;
  }
}

// Refreshes cells in place without rebuilding or moving them. Which container a card sits in is
// decided in OnOpen alone.
void UIArmyForm::OnRefreshArmy(void*, fw::GameEventArgs&) {
  if (!unlockCards) return;
  for (size_t i = 0; i < unlockCards->childCount(); ++i)
    if (auto* card = unlockCards->GetChild(i)->GetComponent<UIArmyCardCell>()) card->RefreshCell();
}

void UIArmyForm::OnMainFormToggles(void*, fw::GameEventArgs& e) {
  if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Army)
    Close(false);
}

}  // namespace Ombrel
