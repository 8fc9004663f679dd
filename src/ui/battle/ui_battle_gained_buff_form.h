#pragma once
// The buffs taken in this battle (form 112): one icon per entry of the battle's selected buffs, in
// order, the captain's starting buff included, over a full-screen shade that takes every touch.
// A tap on an icon shows its name and description in a popup at the icon; the popup's own
// UIPopupClose hides it on a tap elsewhere.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"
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
class BuffData;
class DataBuff;
class DataPlayer;
}  // namespace Data

class UIBattleGainedBuffCell : public eng::Component {
 public:
  static constexpr const char* kTemplate =
      "Assets/GameMain/UI/UIForms/Cells/UIBattleGainedBuffCell.json";
  using PopupFunction = std::function<void(Data::BuffData*, eng::Vec2)>;
  std::string_view TypeName() const override { return "UIBattleGainedBuffCell"; }

  void ConfigureCell(Data::BuffData* buffData, PopupFunction popupFunction);
  Data::BuffData* Buff() const { return _buffData; }
  eng::ui::Button* PopupButton() const { return buffPopupBtn; }
  eng::ui::Image* Icon() const { return buffIcon; }

 protected:
  void Awake() override;

 private:
  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Image* buffIcon = nullptr;
  eng::ui::Button* buffPopupBtn = nullptr;
  Data::BuffData* _buffData = nullptr;
  PopupFunction _popupFunction;
};

class UIBattleGainedBuffForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIBattleGainedBuffForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

  // Shows the buff's name and description with the popup placed at position (world space).
  void ShowPopup(Data::BuffData* buffData, eng::Vec2 position);
  eng::GameObject* Buffs() const { return buffs; }
  eng::GameObject* Popup() const { return buffPopup; }

 private:
  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Button* closeBtn = nullptr;
  eng::GameObject* buffs = nullptr;
  eng::GameObject* buffPopup = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::ui::Text* buffDescText = nullptr;
  Data::DataBuff* dataBuff = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
};

}  // namespace Ombrel
