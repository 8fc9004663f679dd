#pragma once
// The monsters of one stage (form 108): a card for each of its bosses, elites and monsters in
// stored order, repeats kept. A card shows the monster's picture and name; its detail button
// opens a popup with the tier, the introduction and one row per special ability (a tap outside
// the popup hides it again).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior;
namespace Data {
class DataBuff;
class DataLevel;
class DataMonster;
class StageData;
}  // namespace Data

// One ability row of a card's popup.
class UIMonsterStatCell : public eng::Component {
 public:
  static constexpr const char* kTemplate =
      "Assets/GameMain/UI/UIForms/Cells/UIMonsterStatCell.json";
  std::string_view TypeName() const override { return "UIMonsterStatCell"; }
  void ConfigureCell(const std::string& stat);
  eng::ui::Text* statText = nullptr;

 protected:
  void Awake() override;

 private:
  UIBehavior* _uiBehavior = nullptr;
};

class UIMonsterInfoCell : public eng::Component {
 public:
  static constexpr const char* kTemplate =
      "Assets/GameMain/UI/UIForms/Cells/UIMonsterInfoCell.json";
  std::string_view TypeName() const override { return "UIMonsterInfoCell"; }
  void ConfigureCell(int monsterId);
  eng::GameObject* Popup() const { return popup; }
  eng::ui::Button* DetailButton() const { return monsterDetailBtn; }
  eng::GameObject* MonsterStats() const { return monsterStats; }

 protected:
  void Awake() override;

 private:
  void OnDetail();

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Image* bg = nullptr;
  eng::ui::Button* monsterDetailBtn = nullptr;
  eng::ui::Image* monsterIcon = nullptr;
  eng::ui::Text* monsterNameText = nullptr;
  eng::GameObject* popup = nullptr;
  eng::ui::Text* popupMonsterNameText = nullptr;
  eng::ui::Text* popupMonsterTierText = nullptr;
  eng::ui::Text* popupMonsterIntroductionText = nullptr;
  eng::GameObject* monsterStats = nullptr;
  Data::DataMonster* dataMonster = nullptr;
  Data::DataBuff* dataBuff = nullptr;
};

class UIMonsterInfoForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIMonsterInfoForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  eng::GameObject* Monsters() const { return monsters; }
  // The stage's bosses, then elites, then monsters, in stored order, repeats kept.
  static std::vector<int> CardIds(const Data::StageData& stage);
  // Replaces the cards with one per id.
  void ShowCards(const std::vector<int>& ids);

 private:
  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* closeBtn = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::ui::Text* enemyDescText = nullptr;
  eng::GameObject* monsters = nullptr;
  Data::DataLevel* dataLevel = nullptr;
};

// Makes a cell template under parent: the cell's root, or nothing (logged) when it fails.
eng::GameObject* InstantiateCell(const char* templatePath, eng::GameObject& parent);
template <class T>
T* MakeCell(const char* templatePath, eng::GameObject& parent) {
  eng::GameObject* o = InstantiateCell(templatePath, parent);
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace Ombrel
