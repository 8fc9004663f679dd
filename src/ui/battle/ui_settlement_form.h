#pragma once
// The end of every battle (form 113), over a full-screen shade that takes every touch: the win or
// lose jingle and skeleton ("action" once, then "idle" looping), the stage's name and the battle's
// gold. The gold is credited when the form opens, win or lose, so it counts even if the player
// never presses Home; Home closes the form and returns the battle to Stop, once per opening.
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class SkeletonGraphic;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace eng

namespace Ombrel {

class UIBehavior;
namespace Data {
class DataPlayer;
}

class UISettlementForm : public GuiFormEx {
 public:
  std::string_view TypeName() const override { return "UISettlementForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;

 private:
  void PlayShown(eng::SkeletonGraphic* skeleton);

  UIBehavior* _uiBehavior = nullptr;
  eng::SkeletonGraphic* winSkeleton = nullptr;
  eng::SkeletonGraphic* loseSkeleton = nullptr;
  eng::ui::Text* chapterText = nullptr;
  eng::ui::Text* goldNumText = nullptr;
  eng::ui::Button* homeBtn = nullptr;
  Data::DataPlayer* dataPlayer = nullptr;
};

}  // namespace Ombrel
