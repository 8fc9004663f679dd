/*
 * Lists the captain's bonuses as rows in two containers. OnOpen asks the player data for pairs of
 * skill id and value, looks each id up in the skill table and lets the skill's type choose the
 * container and the cell class. The cells find their own widgets in Awake and are filled once
 * through ConfigureCell. Rows are rebuilt on each opening and do not follow later changes.
 */
#include "ui/home/ui_captain_detail_info_form.h"

#include "base/data_module/data_component.h"
#include "data/player/data_player.h"
#include "data/stores/combat/captain_skill_data.h"
#include "data/stores/combat/data_captain_skill.h"
#include "data/stores/combat/effect_types.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/log/log.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/ui_behavior.h"
#include "ui/home/ui_monster_info_form.h"
#include "ui/widgets/ui_utility.h"

namespace Ombrel {

namespace {
// The cells find their children by path below themselves.
template <class T>
T* Below(eng::GameObject& self, std::string_view name) {
  // Looks at direct children only, and the first one with the name settles the result: if it has
  // no T, a later child of the same name is not tried.
  for (size_t i = 0; i < self.childCount(); ++i)
    if (self.GetChild(i)->name() == name) return self.GetChild(i)->GetComponent<T>();
  return nullptr;
}
}  // namespace

void UICaptainAttributeCell::Awake() {
  bg = Below<eng::ui::Image>(gameObject(), "bg");
  attributeNameText = Below<eng::ui::Text>(gameObject(), "attribute_name_text");
  attributeValueText = Below<eng::ui::Text>(gameObject(), "attribute_value_text");
}

void UICaptainAttributeCell::ConfigureCell(bool showBg, const std::string& attributeName,
                                           const std::string& attributeValue) {
  if (bg) bg->gameObject().SetActive(showBg);
  if (attributeNameText) attributeNameText->SetText(attributeName);
  if (attributeValueText) attributeValueText->SetText(attributeValue);
}

void UICaptainEntryCell::Awake() {
  bg = Below<eng::ui::Image>(gameObject(), "bg");
  entryText = Below<eng::ui::Text>(gameObject(), "entry_text");
}

void UICaptainEntryCell::ConfigureCell(bool showBg, const std::string& entryDesc) {
  if (bg) bg->gameObject().SetActive(showBg);
  if (entryText) entryText->SetText(entryDesc);
}

void UICaptainDetailInfoForm::OnInit(void* userData) {
  GuiFormEx::OnInit(userData);
  _uiBehavior = gameObject().GetComponent<UIBehavior>();
  if (_uiBehavior) {
    closeBtn = _uiBehavior->FindButton("close_btn");
    titleText = _uiBehavior->FindText("title_text");
    attributeInfo = _uiBehavior->FindGameObject("attribute_info");
    attributeTitleText = _uiBehavior->FindText("attribute_title_text");
    entryEffect = _uiBehavior->FindGameObject("entry_effect");
    entryTitleText = _uiBehavior->FindText("entry_title_text");
  }
  if (GameEntry::Data) {
    dataPlayer = GameEntry::Data->GetData<Data::DataPlayer>();
    dataCaptainSkill = GameEntry::Data->GetData<Data::DataCaptainSkill>();
  }
}

void UICaptainDetailInfoForm::OnOpen(void* userData) {
  GuiFormEx::OnOpen(userData);
  // The close button is wired before the guard below, so the form can still be dismissed when a
  // store or container is missing.
  AddButtonListener(closeBtn, [this] { Close(false); });
  if (!dataPlayer || !dataCaptainSkill || !attributeInfo || !entryEffect) return;
  auto bonuses = dataPlayer->GetCaptainAttribute();
  // Rows from an earlier opening are removed first; otherwise each opening would add a second set
  // below the old one.
  UIUtility::DestroyChildren(*attributeInfo, true);
  UIUtility::DestroyChildren(*entryEffect, true);
  // Each list has its own counter, so its striping does not depend on how the types are mixed. For
  // Value, Function, Value the attribute rows get indexes 0 and 1, background shown then hidden,
  // and the single entry row gets index 0, background shown.
  int attributes = 0;
  int entries = 0;
  for (const auto& [skillId, value] : bonuses) {
    const Data::CaptainSkillData* skill = dataCaptainSkill->GetCaptainSkillData(skillId);
    // An unknown id is logged and skipped before either counter moves, so the stripes of the
    // remaining rows stay regular.
    if (!skill) {
      fw::Log::Error("Captain skill '{0}' is not in the captain skill table.", skillId);
      continue;
    }
    if (skill->Type() == EnumSkillType::Value) {
      if (auto* row =
              MakeCell<UICaptainAttributeCell>(UICaptainAttributeCell::kTemplate, *attributeInfo))
        row->ConfigureCell(attributes % 2 == 0, skill->Name(), fw::Log::Format("+{0}%", value));
      ++attributes;
    } else if (skill->Type() == EnumSkillType::Function) {
      // An effect row shows the skill's name alone; the value from the pair is not used for this
      // type.
      if (auto* row = MakeCell<UICaptainEntryCell>(UICaptainEntryCell::kTemplate, *entryEffect))
        row->ConfigureCell(entries % 2 == 0, skill->Name());
      ++entries;
    }
  }
}

}  // namespace Ombrel
