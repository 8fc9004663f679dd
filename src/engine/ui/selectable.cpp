/*
 * Turns pointer events and the interactable flag into one state and shows it on the target
 * graphic. The pointer handlers record whether the pointer is down or inside, then call
 * UpdateState, which picks the state and hands it to Apply when it differs from the one last
 * applied. Update repeats that check, so a change in a canvas group shows without a pointer event.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace eng::ui {

void Selectable::Awake() {
  if (!target_) target_ = gameObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
  if (value == interactable_) return;
  interactable_ = value;
  UpdateState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  UpdateState();
}
void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  UpdateState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateState();
}
void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateState();
}

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  // Applied directly, so a pressed graphic gets its base scale back. Clearing applied_ afterwards
  // makes the next UpdateState apply its state even if that is Normal again.
  Apply(State::Normal);
  applied_ = false;
}

void Selectable::UpdateState() {
  State s = !IsInteractable() ? State::Disabled
            : pointerDown_    ? State::Pressed
            : pointerInside_  ? State::Highlighted
                              : State::Normal;
  if (applied_ && s == state_) return;
  Apply(s);
}

void Selectable::Apply(State s) {
  state_ = s;
  applied_ = true;
  Graphic* g = target_.Get();
  if (transition == Transition::ColorTint && g) {
    g->SetTint(s == State::Disabled      ? colors.disabled
               : s == State::Pressed     ? colors.pressed
               : s == State::Highlighted ? colors.highlighted
                                         : colors.normal);
  } else if (transition == Transition::Scale && g) {
    Transform& t = g->gameObject().transform();
    // The base scale is read only on entering Pressed, so a repeated Apply cannot shrink twice: 1
    // goes to 0.92 and back to 1.
    if (s == State::Pressed && !scaled_) {
      baseScale_ = t.localScale();
      t.SetLocalScale(baseScale_ * pressedScale);
      scaled_ = true;
    } else if (s != State::Pressed && scaled_) {
      t.SetLocalScale(baseScale_);
      scaled_ = false;
    }
  }
}

void Selectable::Inspect(Inspector& out) const { out.Flag("interactable", IsInteractable()); }

}  // namespace eng::ui
