/*
 * Shows the buffs gained in the current level as a row of icons, with a popup for the one clicked.
 * OnInit finds the widgets and data stores once, and OnOpen rebuilds the icons from the player's
 * selected buff list. Each icon is given a callback that leads back to the form's ShowPopup with
 * its buff and position.
 */
#include "ui/battle/ui_battle_gained_buff_form.h"

#include <utility>

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "data/player/data_player.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/sound/sound_extension.h"
#include "ui/home/ui_monster_info_form.h"
#include "ui/widgets/ui_utility.h"

namespace Ombrel {

void UIBattleGainedBuffCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (!_uiBehavior) return;
  // Icon and button are looked up under the same name, "buff_btn".
  buffIcon = _uiBehavior->FindImage("buff_btn");
  buffPopupBtn = _uiBehavior->FindButton("buff_btn");
}

// Needs the widgets found in Awake. Every call adds another click listener, so a cell is
// configured once; new contents get a new cell.
void UIBattleGainedBuffCell::ConfigureCell(Data::BuffData* buffData, PopupFunction popupFunction) {
  _buffData = buffData;
  _popupFunction = std::move(popupFunction);
  if (buffIcon && buffData)
    buffIcon->SetSprite(SpriteLoadManage::Sprite("BattleSelectBuffIcon", buffData->Icon()));
  if (!buffPopupBtn) return;
  // The listener looks the cell up through a Ref at click time and does nothing if it is gone.
  eng::Ref<UIBattleGainedBuffCell> self(this);
  buffPopupBtn->onClick.AddListener([self] {
    UIBattleGainedBuffCell* cell = self.Get();
    if (!cell) return;
    SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Button);
    if (cell->_popupFunction)
      cell->_popupFunction(cell->_buffData, cell->gameObject().transform().position());
  });
}

void UIBattleGainedBuffForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  if (GameEntry::Data) {
    dataBuff = GameEntry::Data->GetData<Data::DataBuff>();
    dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
  }
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (!_uiBehavior) return;
  closeBtn = _uiBehavior->FindButton("close_btn");
  buffs = _uiBehavior->FindGameObject("buffs");
  buffPopup = _uiBehavior->FindGameObject("buff_popup");
  titleText = _uiBehavior->FindText("title_text");
  buffDescText = _uiBehavior->FindText("buff_desc_text");
}

void UIBattleGainedBuffForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  AddButtonListener(closeBtn, [this] { Close(false); });
  if (buffs) {
    // Clears the icons of an earlier opening, which would otherwise stay beside the new ones.
    UIUtility::DestroyChildren(*buffs, true);
    if (dataPlayer && dataBuff) {
      eng::Ref<UIBattleGainedBuffForm> self(this);
      auto popup = [self](Data::BuffData* buff, eng::Vec2 at) {
        if (UIBattleGainedBuffForm* form = self.Get()) form->ShowPopup(buff, at);
      };
      // Icons follow the order of the list, and an id that occurs twice gets two icons.
      for (int id : dataPlayer->tempLevelData.SelectedBuffList)
        if (auto* icon =
                MakeCell<UIBattleGainedBuffCell>(UIBattleGainedBuffCell::kTemplate, *buffs))
          icon->ConfigureCell(dataBuff->GetBuffData(id), popup);
    }
  }
  // ShowPopup leaves the popup active, so it is hidden again at each opening.
  if (buffPopup) buffPopup->SetActive(false);
}

void UIBattleGainedBuffForm::ShowPopup(Data::BuffData* buffData, eng::Vec2 position) {
  // A cell passes on its buff even when that is null; such a click leaves the popup as it was.
  if (!buffData || !buffPopup) return;
  if (titleText) titleText->SetText(buffData->Name());
  if (buffDescText) buffDescText->SetText(buffData->Desc());
  buffPopup->transform().SetPosition(position);
  buffPopup->SetActive(true);
}

}  // namespace Ombrel
