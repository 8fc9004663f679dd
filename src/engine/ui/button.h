#pragma once
// A clickable widget: onClick runs on a click (down and up on it within the drag threshold)
// while it is interactable.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  std::string_view TypeName() const override { return "Button"; }
  UiEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Clicks from code (the probe, tests) follow the same rule as pointer clicks.
  void Press();
};

}  // namespace eng::ui
