/*
 * Counts down two timers while a button is held, first the initial wait and then the repeat
 * interval.
 */
#include "ui/widgets/ui_btn_hold.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace Ombrel {

void UIBtnHold::Awake() {
  btn = gameObject().GetComponent<eng::ui::Button>();
  isHolding = false;
  currentDuration = setHoldDuration;
}

// An interval already running keeps its old length; the new duration applies from the next reload.
void UIBtnHold::SetHoldBtn(std::function<void()> action, float duration) {
  holdAction = std::move(action);
  setHoldDuration = duration;
}

void UIBtnHold::OnPointerDown(eng::ui::PointerEventData& e) {
  if (!btn || !btn->IsInteractable()) return;
  isHolding = true;
  currentPreHoldTime = preHoldTime;
}

void UIBtnHold::OnPointerUp(eng::ui::PointerEventData& e) {
  isHolding = false;
  currentPreHoldTime = preHoldTime;
}

void UIBtnHold::OnDisable() {
  isHolding = false;
  currentDuration = setHoldDuration;
}

void UIBtnHold::Tick(float deltaTime) {
  if (!holdAction || !btn || !btn->IsInteractable() || !isHolding) return;
  currentPreHoldTime -= deltaTime;
  if (currentPreHoldTime > 0) return;
  // The frame that ends the wait also counts in full here: with 0.25 s frames and the defaults,
  // the second frame fires the action.
  currentDuration -= deltaTime;
  if (currentDuration > 0) return;
  currentDuration = setHoldDuration;
  holdAction();  // last: the action may disable or destroy the button
}

}  // namespace Ombrel
