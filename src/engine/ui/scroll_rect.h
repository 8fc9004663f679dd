#pragma once
// A scroll view: dragging moves the content inside the viewport; on release it keeps going with
// inertia (velocity decays by decelerationRate per second) and, when past an edge, springs back
// (Elastic) or stops at the edge (Clamped). normalizedPosition is 0..1 per axis (0 = left /
// bottom). The content is expected to sit directly under the viewport.
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  std::string_view TypeName() const override { return "ScrollRect"; }

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* rt) { content_ = rt; }
  // The visible area; the scroll view's own rect when unset.
  RectTransform& viewport() const;
  void SetViewport(RectTransform* rt) { viewport_ = rt; }

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  Vec2 velocity{};
  UiEvent<Vec2> onValueChanged;

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 n);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
  void StopMovement() { velocity = {}; }
  bool isDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override { velocity = {}; }
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  // One step of inertia and springing (run from LateUpdate with the real frame time).
  void Step(float dt);

 protected:
  void LateUpdate(float) override;
  void OnDisable() override {
    dragging_ = false;
    velocity = {};
  }

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  void SetNormalized(int axis, float value);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool dragging_ = false;
  Vec2 pointerStartLocal_{};
  Vec2 contentStart_{};
  Vec2 prevPosition_{};
  Bounds prevContent_{}, prevView_{};
  bool havePrev_ = false;
};

}  // namespace eng::ui
