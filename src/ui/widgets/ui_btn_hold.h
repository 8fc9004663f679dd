#pragma once
// Repeats an action while an interactable button is held: after preHoldTime (0.5 s) once every
// setHoldDuration (0.1 s). The interval's remainder carries over between holds until the
// component is disabled.
#include <functional>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace eng::ui {
class Button;
}

namespace Ombrel {

class UIBtnHold : public eng::Component,
                  public eng::ui::IPointerDownHandler,
                  public eng::ui::IPointerUpHandler {
 public:
  std::string_view TypeName() const override { return "UIBtnHold"; }

  eng::ui::Button* btn = nullptr;
  float setHoldDuration = 0.1f;
  float preHoldTime = 0.5f;
  float currentPreHoldTime = 0.5f;
  std::function<void()> holdAction;
  bool isHolding = false;
  float currentDuration = 0.1f;

  void SetHoldBtn(std::function<void()> action, float duration);
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;
  // One frame of holding (the frame update calls it with the frame's seconds).
  void Tick(float deltaTime);

 protected:
  void Awake() override;
  void OnDisable() override;
  void Update(float deltaTime) override { Tick(deltaTime); }
};

}  // namespace Ombrel
