/*
 * Keeps a value inside a range and mirrors it in the anchors of a fill and a handle. Setters and
 * pointer input both end in Set, which clamps, redraws and notifies, and does nothing when the
 * clamped value is unchanged. Pointer input travels the other way round: screen point to local
 * point, to a 0..1 fraction, to a value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/game_object.h"

namespace eng::ui {

float Slider::ClampValue(float v) const {
  // The bounds may be given in reverse order, so they are sorted before clamping.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = Clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
  // Needed even when Set returns early: going from 0..1 to 0..2 with value 1 keeps the value, but
  // the fill must drop from full to half.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  whole_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // An empty range reads as 0 instead of dividing by zero. A reversed one works: min 10, max 0,
  // value 4 gives -6 / -10 = 0.6.
  if (std::fabs(max_ - min_) < 1e-9f) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetFillRect(RectTransform* rt) {
  fill_ = rt;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rt) {
  handle_ = rt;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  if (RectTransform* f = fill_.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float& a = vertical ? lo.y : lo.x;
    float& b = vertical ? hi.y : hi.x;
    // Only one edge moves, the other stays on the parent's side: at n = 0.25 the fill spans 0 to
    // 0.25, or 0.75 to 1 when reversed.
    if (reversed)
      a = 1 - n;
    else
      b = n;
    f->SetAnchors(lo, hi);
  }
  if (RectTransform* h = handle_.Get()) {
    // Starts from the current anchors so that those on the other axis are kept.
    Vec2 lo = h->anchorMin(), hi = h->anchorMax();
    float at = reversed ? 1 - n : n;
    if (vertical)
      lo.y = hi.y = at;
    else
      lo.x = hi.x = at;
    h->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
  // The parent is measured, not the fill itself, because the fill's own rect changes with the
  // value.
  RectTransform* area = fill_ ? fill_->parentRect() : (handle_ ? handle_->parentRect() : nullptr);
  if (!area) area = &RectTransform::Of(gameObject());
  Vec2 local;
  if (!area->ScreenPointToLocal(screenPoint, local)) return;
  Rect r = area->rect();
  bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  float size = vertical ? r.h : r.w;
  if (size <= 0) return;
  float n = Clamp01(vertical ? (local.y - r.y) / size : (local.x - r.x) / size);
  SetNormalizedValue(reversed ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::Inspect(Inspector& out) const {
  Selectable::Inspect(out);
  out.Number("value", value_);
}

}  // namespace eng::ui
