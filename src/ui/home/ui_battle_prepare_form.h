#pragma once
// The battle tab (form 103): pages through the stages reached so far ("Chapter {0}", the stage's
// name and picture), opens the stage's monster list and the settings, and starts the shown
// stage's battle. The shown stage is the player data's stageDisplayNum, which outlives the form.
#include "shell/form_base/gui_form_ex.h"

namespace eng {
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior;
namespace Data {
class DataLevel;
class DataPlayer;
class StageData;
}  // namespace Data

class UIBattlePrepareForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIBattlePrepareForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  void RefreshView();
  const Data::StageData* ShownStage() const { return stageData; }

 private:
  void RefreshText();
  void OnBattle();
  void OnPage(int step);
  void OnMonsterInfo();
  void OnSettings();
  void OnMainFormToggles(void* sender, fw::GameEventArgs& e);
  void OnUIFormOpened(void* sender, fw::GameEventArgs& e) {}
  void OnPlayerItemChange(void* sender, fw::GameEventArgs& e) { RefreshView(); }
  void OnLanguageChange(void* sender, fw::GameEventArgs& e) { RefreshText(); }

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* settingsBtn = nullptr;
  eng::ui::Text* chapterText = nullptr;
  eng::ui::Text* chapterNameText = nullptr;
  eng::ui::Button* leftBtn = nullptr;
  eng::ui::Image* levelIcon = nullptr;
  eng::ui::Button* monsterInfoBtn = nullptr;
  eng::ui::Button* rightBtn = nullptr;
  eng::ui::Button* battleBtn = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  Data::DataLevel* dataLevel = nullptr;
  Data::StageData* stageData = nullptr;
};

}  // namespace Ombrel
