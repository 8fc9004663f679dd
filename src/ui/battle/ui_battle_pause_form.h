#pragma once
// The pause dialog (form 114): the battle's gold so far, continue, quit (the battle settles as
// lost) and the list of gained buffs. It lies on a full-screen background that takes every
// touch, so nothing beneath reacts while it is open.
#include "shell/form_base/gui_form_ex.h"

namespace eng::ui {
class Button;
class Text;
}  // namespace eng::ui

namespace Ombrel {

class UIBehavior;

class UIBattlePauseForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UIBattlePauseForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

 private:
  UIBehavior* _uiBehavior = nullptr;
  eng::ui::Text* goldEarnedText = nullptr;
  eng::ui::Text* goldNumText = nullptr;
  eng::ui::Button* backBtn = nullptr;
  eng::ui::Button* quitBtn = nullptr;
  eng::ui::Button* gainedBuffBtn = nullptr;
  eng::ui::Text* gainedBuffBtnText = nullptr;
};

}  // namespace Ombrel
