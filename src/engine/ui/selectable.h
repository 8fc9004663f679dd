#pragma once
// Base of the widgets that react to the pointer (buttons, toggles, sliders): interactable flag
// (also switched off by a canvas group), and feedback on the target graphic by colour tint or by
// scale while pressed.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/debug_view.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace eng::ui {

struct ColorBlock {
  Color normal = Color::White();
  Color highlighted = Color::FromRgba8(245, 245, 245);
  Color pressed = Color::FromRgba8(200, 200, 200);
  Color disabled = Color::FromRgba8(200, 200, 200, 128);
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public Inspectable {
 public:
  enum class Transition { None, ColorTint, Scale };
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable, active and enabled, and not switched off by a canvas group above.
  bool IsInteractable() const;

  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  float pressedScale = 0.92f;  // Scale feedback
  Graphic* targetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* g) { target_ = g; }

  State currentState() const { return state_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void Inspect(Inspector& out) const override;

 protected:
  void Awake() override;
  void OnEnable() override { UpdateState(); }
  void OnDisable() override;
  void Update(float) override { UpdateState(); }
  void UpdateState();

 private:
  void Apply(State s);

  bool interactable_ = true;
  Ref<Graphic> target_;
  State state_ = State::Normal;
  bool applied_ = false;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  Vec2 baseScale_{1, 1};
  bool scaled_ = false;
};

}  // namespace eng::ui
