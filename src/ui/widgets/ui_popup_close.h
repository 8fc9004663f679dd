#pragma once
// Hides a popup when the player presses anywhere outside it, with the popover sound (36). The
// press itself is tested against the popup (a touch has no hover before it lands), so a tap
// inside never closes it.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace Ombrel {

class UIPopupClose : public eng::Component,
                     public eng::ui::IPointerEnterHandler,
                     public eng::ui::IPointerExitHandler {
 public:
  std::string_view TypeName() const override { return "UIPopupClose"; }
  bool isPointerInside = false;

  void OnPointerEnter(eng::ui::PointerEventData& e) override { isPointerInside = true; }
  void OnPointerExit(eng::ui::PointerEventData& e) override { isPointerInside = false; }

 protected:
  void Update(float deltaTime) override;

 private:
  bool PressIsInside(eng::Vec2 screenPoint) const;
};

}  // namespace Ombrel
