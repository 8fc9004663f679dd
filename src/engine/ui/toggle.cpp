/*
 * Keeps an on/off state, shows it by enabling a graphic, and lets a group hold at most one toggle
 * on. Set is the central path: it may refuse to switch off, stores the new state, has the group
 * turn the others off, then updates the graphic and notifies. Toggles join their group's list when
 * enabled and leave it when disabled or destroyed.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace eng::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  // An inactive toggle only remembers its group here; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) {
    g->RegisterToggle(*this);
    // Passing false turns the other members off without calling their listeners.
    if (isOn_) g->NotifyToggleOn(*this, false);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.Get();
  bool inGroup = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // The last one on in a group that must keep one stays on.
  if (!on && inGroup && !g->allowSwitchOff) {
    bool othersOn = false;
    std::vector<Toggle*> active;
    g->ActiveToggles(active);
    // This toggle is still on at this point and so is in the list itself; only a different entry
    // counts.
    for (Toggle* t : active) othersOn = othersOn || t != this;
    if (!othersOn) return;
  }
  // Stored before the group is told, so listeners of the toggles being turned off already see the
  // new state. This toggle's own listener runs last.
  isOn_ = on;
  if (on && inGroup) g->NotifyToggleOn(*this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Inspect(Inspector& out) const {
  Selectable::Inspect(out);
  out.Flag("isOn", isOn_);
}

void ToggleGroup::RegisterToggle(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // A listener may change the group: walk a copy of the current members.
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) {
    if (t == &toggle || !t->isOn_) continue;
    // A listener called earlier in this loop may have taken this toggle out of the group, in which
    // case it keeps its state.
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
  for (Toggle* t : toggles_)
    if (t->isOn()) out.push_back(t);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool keep = allowSwitchOff;
  // Lifted for the loop, since Set would otherwise refuse to turn off the last one. The previous
  // setting is put back at the end.
  allowSwitchOff = true;
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) t->Set(false, notify);
  allowSwitchOff = keep;
}

// Does nothing if the group may be empty of active toggles. Otherwise the earliest registered
// toggle that is on wins: with B and C on out of A, B, C, B stays and C goes off. With none on, A
// is switched on.
void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff || toggles_.empty()) return;
  Toggle* first = nullptr;
  for (Toggle* t : toggles_)
    if (t->isOn()) {
      first = t;
      break;
    }
  if (!first) {
    toggles_.front()->SetIsOn(true);
    return;
  }
  NotifyToggleOn(*first);
}

}  // namespace eng::ui
