/*
 * Generates the mesh for a sprite as a plain quad, a nine-part grid or a partial fill. Setters
 * ignore unchanged values and otherwise mark the mesh dirty, and OnPopulateMesh later picks the
 * builder by type. The builders share the rect from DrawingRect, which may be narrowed to the
 * sprite's proportions, and the sprite's uv rect, where v runs downward while local y runs upward.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  // Marks layout dirty too, unlike the setters below, which change only the mesh.
  SetAllDirty();
}
void Image::SetType(Type t) {
  if (t == type_) return;
  type_ = t;
  SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
  if (m == fillMethod_) return;
  fillMethod_ = m;
  SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
  if (origin == fillOrigin_) return;
  fillOrigin_ = origin;
  SetVerticesDirty();
}
void Image::SetFillClockwise(bool cw) {
  if (cw == fillClockwise_) return;
  fillClockwise_ = cw;
  SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so going from 1 to 1.5 causes no rebuild.
  amount = Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}
void Image::SetPreserveAspect(bool value) {
  if (value == preserveAspect_) return;
  preserveAspect_ = value;
  SetVerticesDirty();
}

Vec2 Image::NativeSize() const {
  if (!sprite_ || sprite_->pixelsPerUnit <= 0) return {};
  // A sprite of 200 x 100 pixels at 50 pixels per unit gets k = 2 and a native size of 400 x 200.
  float k = 100.0f / sprite_->pixelsPerUnit;
  return {sprite_->rect.w * k, sprite_->rect.h * k};
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform& rt = rectTransform();
  // Bringing the anchors together first makes the size delta the full size instead of an addition
  // to a stretched span.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(NativeSize());
  SetVerticesDirty();
}

Rect Image::DrawingRect() const {
  Rect r = rectTransform().rect();
  if (!preserveAspect_ || !sprite_ || sprite_->rect.w <= 0 || sprite_->rect.h <= 0 || r.w <= 0 ||
      r.h <= 0)
    return r;
  float spriteRatio = sprite_->rect.w / sprite_->rect.h;
  float rectRatio = r.w / r.h;
  // The pivot decides where the spare room goes. A square sprite in a 200 x 100 rect becomes 100
  // wide, shifted right by 50 at pivot 0.5 and by 0 at pivot 0.
  Vec2 pv = rectTransform().pivot();
  if (spriteRatio > rectRatio) {
    float h = r.w / spriteRatio;
    r.y += (r.h - h) * pv.y;
    r.h = h;
  } else {
    float w = r.h * spriteRatio;
    r.x += (r.w - w) * pv.x;
    r.w = w;
  }
  return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  // Without a sprite the full uv range is used, and the quad is still built.
  Rect uv = sprite_ ? sprite_->UvRect() : Rect{0, 0, 1, 1};
  Rect r = DrawingRect();
  switch (type_) {
    case Type::Simple:
      vh.AddRect(r, uv, color());
      break;
    case Type::Sliced:
      AddSliced(vh, r, uv);
      break;
    case Type::Filled:
      AddFilled(vh, r, uv);
      break;
  }
}

void Image::AddSliced(VertexHelper& vh, Rect r, Rect uv) const {
  // With no border or an empty sprite rect there is nothing to slice, so one quad covers the rect.
  if (!sprite_ || sprite_->border.IsZero() || sprite_->rect.w <= 0 || sprite_->rect.h <= 0) {
    vh.AddRect(r, uv, color());
    return;
  }
  const SpriteBorder& b = sprite_->border;
  float k = 100.0f / sprite_->pixelsPerUnit;
  // Borders in canvas units, shrunk together when the rect is smaller than both of them.
  float l = b.left * k, rt = b.right * k, bt = b.bottom * k, tp = b.top * k;
  if (l + rt > r.w && l + rt > 0) {
    // Borders of 30 and 10 in a rect 20 wide scale by 0.5 to 15 and 5, which leaves no middle
    // column. The uv cuts below keep the unshrunk borders, so the corners are squeezed, not
    // cropped.
    float s = r.w / (l + rt);
    l *= s;
    rt *= s;
  }
  if (bt + tp > r.h && bt + tp > 0) {
    float s = r.h / (bt + tp);
    bt *= s;
    tp *= s;
  }
  float xs[4] = {r.x, r.x + l, r.x + r.w - rt, r.x + r.w};
  float ys[4] = {r.y, r.y + bt, r.y + r.h - tp, r.y + r.h};
  // uv: v grows downward from the top of the sprite.
  float us[4] = {uv.x, uv.x + uv.w * b.left / sprite_->rect.w,
                 uv.x + uv.w * (1 - b.right / sprite_->rect.w), uv.x + uv.w};
  float vs[4] = {uv.y + uv.h, uv.y + uv.h * (1 - b.bottom / sprite_->rect.h),
                 uv.y + uv.h * b.top / sprite_->rect.h, uv.y};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      // Skips cells without area, such as a missing border or a middle squeezed to nothing.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      Vec2 pos[4] = {
          {xs[x], ys[y]}, {xs[x], ys[y + 1]}, {xs[x + 1], ys[y + 1]}, {xs[x + 1], ys[y]}};
      Vec2 uvs[4] = {
          {us[x], vs[y]}, {us[x], vs[y + 1]}, {us[x + 1], vs[y + 1]}, {us[x + 1], vs[y]}};
      vh.AddQuad(pos, uvs, color());
    }
}

namespace {

// Where a ray from p (inside or on the unit square) at angle degrees leaves the square.
Vec2 RayToSquareEdge(Vec2 p, float degrees) {
  // Takes the nearest crossing ahead of p among the four edge lines. From (0.5, 0) at 90 degrees
  // the bottom edge is at distance 0 and is ignored, the top is at 1, and the result is (0.5, 1).
  Vec2 d = Vec2::FromAngle(degrees);
  float t = 1e9f;
  auto consider = [&](float edge, float from, float dir) {
    if (std::fabs(dir) < 1e-7f) return;
    float s = (edge - from) / dir;
    // The small margin drops edges that p itself lies on, which would otherwise end the ray at
    // once.
    if (s > 1e-6f) t = std::min(t, s);
  };
  consider(0, p.x, d.x);
  consider(1, p.x, d.x);
  consider(0, p.y, d.y);
  consider(1, p.y, d.y);
  // No edge ahead means the ray leaves the square immediately, so p is returned.
  if (t > 1e8f) t = 0;
  Vec2 q = p + d * t;
  return {Clamp01(q.x), Clamp01(q.y)};
}

}  // namespace

void Image::AddFilled(VertexHelper& vh, Rect r, Rect uv) const {
  if (fillAmount_ <= 0) return;
  // The fill is worked out on a unit square and mapped to the rect and uv last, so both are cut
  // alike and the sprite is revealed rather than squeezed.
  auto toLocal = [&](Vec2 n) { return Vec2{r.x + n.x * r.w, r.y + n.y * r.h}; };
  auto toUv = [&](Vec2 n) { return Vec2{uv.x + n.x * uv.w, uv.y + (1 - n.y) * uv.h}; };
  // Keeps the index within the four-entry tables below.
  int origin = fillOrigin_ & 3;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Vec2 lo{0, 0}, hi{1, 1};
    // These references pick the axis to trim. Filling 0.25 from origin 1 moves the low side to
    // 0.75, and any other origin moves the high side to 0.25.
    float& a = fillMethod_ == FillMethod::Horizontal ? lo.x : lo.y;
    float& b = fillMethod_ == FillMethod::Horizontal ? hi.x : hi.y;
    if (origin == 1)
      a = 1 - fillAmount_;
    else
      b = fillAmount_;
    Vec2 n[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    Vec2 pos[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
      pos[i] = toLocal(n[i]);
      uvs[i] = toUv(n[i]);
    }
    vh.AddQuad(pos, uvs, color());
    return;
  }

  // Radial: a fan around a centre that sweeps from a start direction.
  Vec2 centre;
  float sweep, start;  // start is the clockwise start angle
  if (fillMethod_ == FillMethod::Radial90) {
    static constexpr std::array<Vec2, 4> corners = {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    static constexpr std::array<float, 4> starts = {90, 0, -90, 180};
    centre = corners[origin];
    sweep = 90;
    start = starts[origin];
  } else if (fillMethod_ == FillMethod::Radial180) {
    static constexpr std::array<Vec2, 4> edges = {Vec2{0.5f, 0}, Vec2{0, 0.5f}, Vec2{0.5f, 1},
                                                  Vec2{1, 0.5f}};
    static constexpr std::array<float, 4> starts = {180, 90, 0, -90};
    centre = edges[origin];
    sweep = 180;
    start = starts[origin];
  } else {
    static constexpr std::array<float, 4> starts = {-90, 0, 90, 180};
    centre = {0.5f, 0.5f};
    sweep = 360;
    start = starts[origin];
  }
  // Angles grow counterclockwise, so a clockwise sweep counts down.
  float dir = -1;
  if (!fillClockwise_) {
    dir = 1;
    // Begins at the other end of the same sector: Radial90 at origin 0 runs from 90 down to 0
    // clockwise and from 0 up to 90 otherwise. A full circle keeps its start.
    if (sweep < 360) start -= sweep;
  }
  float total = sweep * fillAmount_;
  // Cut the sweep at the square's corners, so each piece runs along one straight edge.
  float cuts[8];
  int cutCount = 0;
  static constexpr std::array<Vec2, 4> squareCorners = {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1},
                                                        Vec2{1, 0}};
  for (Vec2 c : squareCorners) {
    Vec2 d = c - centre;
    // A centre that sits on this corner has no direction towards it.
    if (d.SqrLength() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x) * kRad2Deg;
    float along = (a - start) * dir;  // progress of that direction along the sweep
    along = std::fmod(along, 360.0f);
    if (along < 0) along += 360;
    // Corners at either end of the sweep are left out, as they would only add slivers. For
    // Radial360 from 90 degrees clockwise at 0.5, total is 180 and the cuts are 45 and 135, which
    // gives three triangles.
    if (along > 1e-4f && along < total - 1e-4f) cuts[cutCount++] = along;
  }
  // Corners are visited in table order, but the fan needs them in sweep order.
  std::sort(cuts, cuts + cutCount);
  int c0 = vh.AddVert(toLocal(centre), color(), toUv(centre));
  float prev = 0;
  Vec2 prevN = RayToSquareEdge(centre, start);
  int prevIdx = vh.AddVert(toLocal(prevN), color(), toUv(prevN));
  for (int i = 0; i <= cutCount; ++i) {
    // The extra last pass closes the fan at the end of the sweep.
    float at = i < cutCount ? cuts[i] : total;
    if (at - prev <= 1e-5f) continue;
    Vec2 n = RayToSquareEdge(centre, start + dir * at);
    int idx = vh.AddVert(toLocal(n), color(), toUv(n));
    vh.AddTriangle(c0, prevIdx, idx);
    prevIdx = idx;
    prev = at;
  }
}

void Image::Inspect(Inspector& out) const {
  if (sprite_) out.Text("sprite", sprite_->name);
  // The amount affects the mesh only for filled images, so it is reported only for them.
  if (type_ == Type::Filled) out.Number("fillAmount", fillAmount_);
}

// Stretches its own uv rect over the whole rect, with no sprite or aspect handling.
void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.AddRect(rectTransform().rect(), uvRect_, color());
}

}  // namespace eng::ui
