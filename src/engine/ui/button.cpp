/*
 * Passes clicks from the pointer and from code through one interactable check.
 */
#include "engine/ui/button.h"

namespace eng::ui {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace eng::ui
