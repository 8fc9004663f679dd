#pragma once
// The frame of the home screens (form 101): the gold on the top bar and the three tab toggles
// (captain 106, battle 103, army 107) on the tab bar. The tab forms close one another through a
// handshake that runs here: each fires UIFormOpenedEventArgs when its opening ends, this form
// answers with MainFormTogglesEventArgs of its tab, and every tab form of another tab closes. It
// shows a tab's red point while the tab has something to do, points the tutorial finger at the
// captain or army tab while those steps are pending, hides its bars during a battle and brings
// the stage select back after it.
#include "base/events/game_enums.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
namespace ui {
class Text;
class Toggle;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior;
class UIMainParam;
namespace Data {
class DataPlayer;
}

class UIMainForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIMainForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnClose(bool isShutdown, void* userData) override;

  eng::ui::Toggle* ToggleOf(MainFormToggleType type) const;
  // The red point of one tab (hidden unless the toggle is interactable and the tab has a tip).
  void RefreshTips(MainFormToggleType type);
  void RefreshAllTips();
  void RefreshGoldText();

 private:
  void OnToggleChanged(MainFormToggleType type, bool isOn);
  void OnPlayerItemChange(void* sender, fw::GameEventArgs& e);
  void OnBattleStateChanged(void* sender, fw::GameEventArgs& e);
  void OnResetMainForm(void* sender, fw::GameEventArgs& e);
  void OnRefreshMainForm(void* sender, fw::GameEventArgs& e);
  void OnUIFormOpened(void* sender, fw::GameEventArgs& e);
  void OnRefreshMainFormTips(void* sender, fw::GameEventArgs& e);
  void OnLanguageChange(void* sender, fw::GameEventArgs& e) {}
  void ShowFingerOn(eng::ui::Toggle* toggle);

  UIMainParam* uiMainParam = nullptr;
  UIBehavior* uiBehavior = nullptr;
  eng::GameObject* top = nullptr;
  eng::ui::Text* goldNumberText = nullptr;
  eng::GameObject* bottomToggles = nullptr;
  eng::ui::Toggle* armyToggle = nullptr;
  eng::ui::Toggle* battleToggle = nullptr;
  eng::ui::Toggle* captainToggle = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
};

}  // namespace Ombrel
