/*
 * Scrolls a content rect inside a viewport by drags, inertia and a spring at the edges. The drag
 * handlers place the content themselves and set dragging_, which keeps Step from moving it;
 * otherwise Step moves it by velocity every LateUpdate. Step then compares position and bounds
 * with the previous step and raises onValueChanged. Edge checks compare content and view in the
 * viewport's local space.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng::ui {

namespace {

// Turns an overshoot into a smaller visible stretch that keeps its sign and stays below viewSize.
// An overshoot of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float s = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step reached or passed the target from either side; landing on it and dropping
  // the speed prevents oscillation.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Falls back to the scroll rect's own rect when no viewport is set.
RectTransform& ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.Get()) return *v;
  return RectTransform::Of(gameObject());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = viewport().rect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content_.Get();
  if (!c) return {};
  RectTransform& view = viewport();
  // Both chains are synced first, so the matrices below reflect the current anchors and sizes.
  view.SyncChain();
  c->SyncChain();
  Affine toView =
      view.gameObject().transform().WorldToLocal() * c->gameObject().transform().LocalToWorld();
  auto corners = c->GetLocalCorners();
  Bounds b{toView.Apply(corners[0]), toView.Apply(corners[0])};
  for (Vec2 p : corners) {
    Vec2 q = toView.Apply(p);
    b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
    b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
  }
  // Content smaller than the view is treated as view-sized around its pivot, so it rests
  // where its pivot puts it.
  Bounds v = ViewBounds();
  Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view 300 high, content 100 high and pivot y 1, diff is 200 and the whole 200 is added
    // below, so the content rests at the top.
    float diff = At(v.size(), axis) - At(b.size(), axis);
    if (diff > 0) {
      At(b.min, axis) -= diff * At(pivot, axis);
      At(b.max, axis) += diff * (1 - At(pivot, axis));
    }
  }
  return b;
}

// Returns the correction that brings the content back to the edge after a move by delta. With the
// view's left at 0 and the content's at -20, a delta of 50 puts it at 30 and gives -30.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted || !content_) return offset;
  Bounds v = ViewBounds(), c = ContentBounds();
  Vec2 min = c.min + delta, max = c.max + delta;
  if (horizontal) {
    if (min.x > v.min.x)
      offset.x = v.min.x - min.x;
    else if (max.x < v.max.x)
      offset.x = v.max.x - max.x;
  }
  if (vertical) {
    if (max.y < v.max.y)
      offset.y = v.max.y - max.y;
    else if (min.y > v.min.y)
      offset.y = v.min.y - min.y;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  c->SetAnchoredPosition(p);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // If the press point cannot be mapped, the drag does not start.
  if (!isActiveAndEnabled() || !content_) return;
  // From where the finger went down, so the content follows it exactly (the threshold included).
  if (!viewport().ScreenPointToLocal(e.pressPosition, pointerStartLocal_)) return;
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content_) return;
  Vec2 local;
  if (!viewport().ScreenPointToLocal(e.position, local)) return;
  Vec2 position = contentStart_ + (local - pointerStartLocal_);
  // CalculateOffset measures from where the content is now, so the wanted position is passed as a
  // difference.
  Vec2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Bounds v = ViewBounds();
    // The position now lies at the edge; subtracting the damped overshoot puts part of it back. An
    // offset of -100 in a view of 200 leaves about 43 of stretch.
    for (int axis = 0; axis < 2; ++axis)
      if (At(offset, axis) != 0)
        At(position, axis) -= RubberDelta(At(offset, axis), At(v.size(), axis));
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Unscaled time keeps scrolling independent of the game's time scale.
void ScrollRect::LateUpdate(float) { Step(world().time().unscaledDeltaTime); }

void ScrollRect::Step(float dt) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset.SqrLength() > 0 || velocity.SqrLength() > 0)) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity, axis);
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float cur = At(position, axis);
        At(position, axis) = SmoothDamp(cur, cur + At(offset, axis), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of the frame rate.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      Vec2 o = CalculateOffset(position - c->anchoredPosition());
      position += o;
      if (o.x != 0) velocity.x = 0;
      if (o.y != 0) velocity.y = 0;
    }
    SetContentAnchoredPosition(position);
  }
  Vec2 now = c->anchoredPosition();
  if (dragging_ && inertia && dt > 0) {
    Vec2 fresh = (now - prevPosition_) / dt;
    // Smooths the drag speed that inertia uses after release: a step of 0.02 s takes 20% of the
    // new speed, one of 0.1 s or more takes all of it.
    velocity = Vec2::Lerp(velocity, fresh, std::min(1.0f, dt * 10));
  }
  Bounds cb = ContentBounds(), vb = ViewBounds();
  bool changed = !havePrev_ || now != prevPosition_ || cb.min != prevContent_.min ||
                 cb.max != prevContent_.max || vb.min != prevView_.min || vb.max != prevView_.max;
  // Stored before the event, so a move made by a listener counts as a change in the next step. The
  // first step only records.
  prevPosition_ = now;
  prevContent_ = cb;
  prevView_ = vb;
  if (changed && havePrev_) onValueChanged.Invoke(normalizedPosition());
  havePrev_ = true;
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds v = ViewBounds(), c = ContentBounds();
  Vec2 n{};
  for (int axis = 0; axis < 2; ++axis) {
    // With 200 hidden and the content's lower edge 50 below the view's, the result is 0.25.
    // Stretched content can give values outside 0 to 1.
    float hidden = At(c.size(), axis) - At(v.size(), axis);
    if (hidden > 1e-4f)
      At(n, axis) = (At(v.min, axis) - At(c.min, axis)) / hidden;
    else
      At(n, axis) = At(v.min, axis) > At(c.min, axis) + 1e-4f ? 1.0f : 0.0f;
  }
  return n;
}

void ScrollRect::SetNormalized(int axis, float value) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Bounds v = ViewBounds(), cb = ContentBounds();
  float hidden = At(cb.size(), axis) - At(v.size(), axis);
  float wantMin = At(v.min, axis) - value * hidden;
  float delta = wantMin - At(cb.min, axis);
  if (std::fabs(delta) < 1e-4f) return;
  Vec2 p = c->anchoredPosition();
  At(p, axis) += delta;
  c->SetAnchoredPosition(p);
  // Stops motion on both axes, so leftover inertia does not carry the content away from the
  // position just set.
  velocity = {};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  SetNormalized(0, n.x);
  SetNormalized(1, n.y);
}

}  // namespace eng::ui
