#pragma once
// A dormant tip banner: a tips event slides the banner with its text from "startPoint" to
// "endPoint" over 2 s, then hides it; a tip that comes while one slides is dropped.
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "framework/event/game_event_args.h"
#include "shell/form_base/gui_form_ex.h"

namespace Ombrel {

class UITipsForm : public GuiFormEx {
 public:
  static constexpr float kMoveSeconds = 2.0f;

  std::string_view TypeName() const override { return "UITipsForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void OnClose(bool isShutdown, void* userData) override;
  void OnEquipSlotFull(void* sender, fw::GameEventArgs& e);

  eng::GameObject* fullTipsBg = nullptr;
  eng::GameObject* startPoint = nullptr;
  eng::GameObject* endPoint = nullptr;
  eng::ui::Text* tipText = nullptr;
  bool isShowTips = false;
};

}  // namespace Ombrel
