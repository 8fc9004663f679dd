#pragma once
// A dormant effect form: an equipment-upgrade event plays the upgrade effect's "animation" once
// at the event's world point, then hides it.
#include <string_view>

#include "engine/core/math.h"
#include "framework/event/game_event_args.h"
#include "shell/form_base/gui_form_ex.h"

namespace eng {
class SkeletonGraphic;
}

namespace Ombrel {

class UIEffectForm : public GuiFormEx {
 public:
  static constexpr std::string_view kAnimation = "animation";

  std::string_view TypeName() const override { return "UIEffectForm"; }

  void OnInit(void* userData) override;
  void OnOpen(void* userData) override;
  void ShowUIEffect(void* sender, fw::GameEventArgs& e);
  void ShowEquipUpgradeEffect(eng::Vec2 targetPos);

  eng::SkeletonGraphic* equipUpgradeEffect = nullptr;
};

}  // namespace Ombrel
