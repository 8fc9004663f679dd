#pragma once
// An on / off widget. A click flips it; in a ToggleGroup turning one on turns the others off,
// and unless the group allows switching off, the last one on stays on. The check graphic is
// shown while on.
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  std::string_view TypeName() const override { return "Toggle"; }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  UiEvent<bool> onValueChanged;

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& e) override;
  void Inspect(Inspector& out) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

class ToggleGroup final : public Component {
 public:
  std::string_view TypeName() const override { return "ToggleGroup"; }

  bool allowSwitchOff = false;

  // Turns every other member off (their listeners hear it when notify).
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  bool AnyTogglesOn() const;
  void ActiveToggles(std::vector<Toggle*>& out) const;
  void SetAllTogglesOff(bool notify = true);
  void RegisterToggle(Toggle& t);
  void UnregisterToggle(Toggle& t);
  // With switching off not allowed: exactly one member on (the first one when none is).
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace eng::ui
