/*
 * Turns a stage into a list of monster cards. OnOpen finds the stage by the parameter's ChapterId,
 * CardIds flattens its three lists into one, and ShowCards builds a cell per id, each of which
 * fills itself from the monster table and adds a popup row per buff. Cells look up their widgets
 * and stores in Awake, which has to run before ConfigureCell, as a widget that was not found is
 * skipped silently.
 */
#include "ui/home/ui_monster_info_form.h"

#include <vector>

#include "base/assets/sprite_load_manage.h"
#include "base/data_module/data_component.h"
#include "base/events/game_events.h"
#include "data/stores/combat/buff_data.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/combat/data_monster.h"
#include "data/stores/combat/monster_data.h"
#include "data/stores/combat/stage_data.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/templates/template_instantiator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/event/event_pool.h"
#include "framework/log/log.h"
#include "framework/resource/resource_asset_provider.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"
#include "ui/widgets/ui_utility.h"

namespace Ombrel {

namespace {
// Null when the data component does not exist; callers keep the pointer and test it before each
// use.
template <class T>
T* Store() {
  return GameEntry::Data ? GameEntry::Data->GetData<T>() : nullptr;
}
}  // namespace

// A template that fails to build is logged and gives null. MakeCell also gives null, without a
// log, when the root lacks the requested component, so callers test the result.
eng::GameObject* InstantiateCell(const char* templatePath, eng::GameObject& parent) {
  eng::TemplateInstantiator instantiator(parent.world(), fw::DefaultAssetProvider());
  eng::InstantiateResult made = instantiator.Instantiate(templatePath, &parent);
  if (!made) {
    fw::Log::Error("Cell '{0}' does not build: {1}", templatePath, made.ErrorText());
    return nullptr;
  }
  return made.root;
}

void UIMonsterStatCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) statText = _uiBehavior->FindText("stat_text");
}

void UIMonsterStatCell::ConfigureCell(const std::string& stat) {
  if (statText) statText->SetText(stat);
}

void UIMonsterInfoCell::Awake() {
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    bg = _uiBehavior->FindImage("bg");
    monsterDetailBtn = _uiBehavior->FindButton("monster_detail_btn");
    monsterIcon = _uiBehavior->FindImage("monster_icon");
    monsterNameText = _uiBehavior->FindText("monster_name_text");
    popup = _uiBehavior->FindGameObject("popup");
    popupMonsterNameText = _uiBehavior->FindText("popup_monster_name_text");
    popupMonsterTierText = _uiBehavior->FindText("popup_monster_tier_text");
    popupMonsterIntroductionText = _uiBehavior->FindText("popup_monster_introduction_text");
    monsterStats = _uiBehavior->FindGameObject("monster_stats");
  }
  dataMonster = Store<Data::DataMonster>();
  dataBuff = Store<Data::DataBuff>();
}

// Can be run again on the same cell: the listener and the ability rows are replaced, not added to.
// An unknown id is logged and returns before anything is touched, so the card stays in the list
// with its current look.
void UIMonsterInfoCell::ConfigureCell(int monsterId) {
  const Data::MonsterData* monster = dataMonster ? dataMonster->GetMonsterData(monsterId) : nullptr;
  if (!monster) {
    fw::Log::Error("Monster '{0}' is not in the monster table.", monsterId);
    return;
  }
  if (bg) bg->SetSprite(SpriteLoadManage::Sprite("UIMonsterInfoForm", monster->BgSprite()));
  if (monsterDetailBtn) {
    // Without this, configuring the cell twice would make one press run OnDetail twice.
    monsterDetailBtn->onClick.RemoveAllListeners();
    monsterDetailBtn->onClick.AddListener([this] { OnDetail(); });
  }
  if (monsterIcon) {
    monsterIcon->SetSprite(SpriteLoadManage::Sprite("MonstersIcon", monster->Icon()));
    // Has to follow SetSprite, since the native size comes from the sprite that is set.
    monsterIcon->SetNativeSize();
  }
  if (monsterNameText) monsterNameText->SetText(monster->Name());
  if (popup) popup->SetActive(false);
  if (popupMonsterNameText) popupMonsterNameText->SetText(monster->Name());
  if (popupMonsterTierText) popupMonsterTierText->SetText(monster->TierText());
  if (popupMonsterIntroductionText) popupMonsterIntroductionText->SetText(monster->Introduction());
  if (!monsterStats) return;
  // Rows from an earlier monster would otherwise stay above the new ones.
  UIUtility::DestroyChildren(*monsterStats, true);
  for (int buffId : monster->Buff()) {
    // Zero means no buff and is skipped before the lookup; ids the table does not know are skipped
    // too. With ids 12, 0, 12 and 12 known, the popup gets two equal rows.
    if (buffId == 0) continue;
    const Data::BuffData* buff = dataBuff ? dataBuff->GetBuffData(buffId) : nullptr;
    if (!buff) continue;
    if (auto* row = MakeCell<UIMonsterStatCell>(UIMonsterStatCell::kTemplate, *monsterStats))
      if (row->statText) row->statText->SetText(buff->Desc());
  }
}

// The popup's texts and rows were filled by ConfigureCell, so a press only has to make it visible.
void UIMonsterInfoCell::OnDetail() {
  SoundExtension::PlaySound(GameEntry::Sound, EnumSound::Sound_UI_Button);
  if (popup) popup->SetActive(true);
}

void UIMonsterInfoForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    closeBtn = _uiBehavior->FindButton("close_btn");
    titleText = _uiBehavior->FindText("title_text");
    enemyDescText = _uiBehavior->FindText("enemy_desc_text");
    monsters = _uiBehavior->FindGameObject("monsters");
  }
  dataLevel = Store<Data::DataLevel>();
}

void UIMonsterInfoForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  auto* param = UIFormParam::As<UIMonsterInfoParam>(userData);
  // Stays null when the parameter, the level store or the stage is missing; the title then keeps
  // its current text.
  const Data::StageData* stage =
      param && dataLevel ? dataLevel->GetStageData(param->ChapterId) : nullptr;
  AddButtonListener(closeBtn, [this] { Close(false); });
  if (titleText && stage) titleText->SetText(stage->Name());
  // Called with an empty list when there is no stage, so cards from an earlier opening are still
  // removed.
  ShowCards(stage ? CardIds(*stage) : std::vector<int>{});
  if (GameEntry::Event)
    GameEntry::Event->Fire(this, UIFormOpenedEventArgs::Create(EnumUIForm::UIMonsterInfoForm));
}

std::vector<int> UIMonsterInfoForm::CardIds(const Data::StageData& stage) {
  // A copy, so appending does not change the stage's own boss list. Bosses 7, elites 3 and 3, and
  // monster 1 give 7, 3, 3, 1.
  std::vector<int> ids = stage.Bosses();
  ids.insert(ids.end(), stage.Elites().begin(), stage.Elites().end());
  ids.insert(ids.end(), stage.Monsters().begin(), stage.Monsters().end());
  return ids;
}

void UIMonsterInfoForm::ShowCards(const std::vector<int>& ids) {
  if (!monsters) return;
  UIUtility::DestroyChildren(*monsters, true);
  // A cell that cannot be made is left out and the remaining ids still get their cards.
  for (int id : ids)
    if (auto* cell = MakeCell<UIMonsterInfoCell>(UIMonsterInfoCell::kTemplate, *monsters))
      cell->ConfigureCell(id);
}

}  // namespace Ombrel
