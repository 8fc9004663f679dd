#pragma once
// The display while a battle runs (form 104): experience bar and level, the battle's gold, route
// progress, the boss banner, the focus-fire crosshair with its tutorial tip and finger, and the
// pause button. It announces itself with UIFormOpenedEventArgs (the battle controller keeps it
// as its display and drives it through IBattlingDisplay) and closes at the next Stop or
// Settlement. Its sliders take no input and it has no full-screen touch target, so touches on
// the field reach the battle.
#include "battle/level/battling_display.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior;
namespace Data {
class DataPlayer;
}

class UIBattlingForm : public GuiFormEx, public IBattlingDisplay {
 public:
  static constexpr float kBossComeSeconds = 2;

  std::string_view TypeName() const override { return "UIBattlingForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  void UpdateExpValue(int levelNum, float expValue) override;
  void UpdateCoinValue(int coinValue) override;
  void UpdateProgressValue(float progressValue) override;
  void ShowBossCome() override;
  void ShowCrossHair(eng::Vec2 screenPos) override;
  void UpdateCrossHairPos(eng::Vec2 screenPos) override;
  void HideCrossHair() override;
  void FinishFocusFireGuide() override;

  bool IsInGuide() const { return isInGuide; }
  int BattleCoinNum() const { return battleCoinNum; }

 protected:
  void Update(float deltaTime) override;

 private:
  // The pause button. Not named OnPause: that is the form manager's hook for a form paused under
  // another, and a form paused so must not open the pause dialog.
  void OnPauseButton();
  void OnBattleStateChanged(void* sender, fw::GameEventArgs& e);
  void SetGuideShown(bool shown);
  // Puts a UI object on a screen point (pixels, origin lower-left).
  void PlaceOnScreen(eng::GameObject& o, eng::Vec2 screenPos);
  void PlaceFingerOnWorldOrigin();

  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* pauseBtn = nullptr;
  eng::ui::Slider* expSlider = nullptr;
  eng::ui::Text* levelNumText = nullptr;
  eng::ui::Text* coinNumText = nullptr;
  eng::ui::Slider* progressSlider = nullptr;
  eng::GameObject* bossCome = nullptr;
  eng::ui::Image* focusFireImg = nullptr;
  eng::ui::Image* guideTip = nullptr;
  eng::ui::Text* guideTipText = nullptr;
  eng::GameObject* guideFingerSkeleton = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
  int battleCoinNum = 0;
  bool isInGuide = false;
};

}  // namespace Ombrel
