#pragma once
// The layout rectangle of a UI object. It drives its object's Transform: the local position is the
// anchored position measured from the anchor reference point inside the parent's rect, and it
// follows when the parent's rect changes. A local position set on the Transform from outside (a
// tween, SetPosition), or a non-zero one it had before the rect transform was added, is taken
// back as the anchored position.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/debug_view.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

class Canvas;

// Something that owns a rect transform's values (a root canvas sizes itself to the screen).
class RectDriver {
 public:
  virtual ~RectDriver() = default;
  virtual void DriveRect(class RectTransform& rect) = 0;
};

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public Component, public Inspectable {
 public:
  std::string_view TypeName() const override { return "RectTransform"; }

  // The rect transform of an object, added when missing.
  static RectTransform& Of(GameObject& object);
  static RectTransform* Find(const GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Makes the rect this wide (or tall) whatever the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rect to one parent edge, at inset from it, with this size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rect in local space (x, y = lower-left corner relative to the pivot).
  Rect rect() const;
  Vec2 size() const {
    Rect r = rect();
    return {r.w, r.h};
  }
  // Corners in order lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> GetLocalCorners() const;
  std::array<Vec2, 4> GetWorldCorners() const;
  // Screen pixels (through the canvas the object sits in).
  std::array<Vec2, 4> GetScreenCorners() const;
  Rect ScreenRect() const;  // bounds of the screen corners
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // Screen point to a point in this rect's local space; false when the view cannot map it.
  bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;
  Vec2 LocalToScreen(Vec2 local) const;

  // Inspectable: the screen rect (while active) for scene dumps and clicks by path.
  void Inspect(Inspector& out) const override;
  bool ScreenRect(Rect& out) const override;

  // The bounds of other's rect in this rect's local space (a hole cut over a target, say).
  Rect RelativeBoundsOf(const RectTransform& other) const;

  RectTransform* parentRect() const;
  // The nearest enabled canvas at or above this object.
  Canvas* canvas() const;

  // Brings the Transform in line with the anchors (and picks up outside moves); then the
  // children's rect transforms, depth first.
  void Sync() const;
  void SyncTree() const;
  void SyncChain() const;  // this and its ancestors, top down

  void SetDriver(RectDriver* driver) { driver_ = driver; }
  // Raw write of a driver (no re-entry into the driver).
  void SetDriven(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);

  // Bumped by every change that can move or resize a rect; caches compare it.
  static uint64_t LayoutEpoch() { return s_epoch; }
  static void BumpEpoch() { ++s_epoch; }

 protected:
  void Awake() override;
  void OnEnable() override { BumpEpoch(); }
  void OnDisable() override { BumpEpoch(); }
  void OnDestroy() override { BumpEpoch(); }

 private:
  Vec2 AnchorReference() const;
  void Changed();  // sizes changed: caches go, children follow
  Vec2 ParentSize() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchored_{};
  mutable Vec2 lastLocal_{};
  mutable bool synced_ = false;
  mutable bool driven_ = false;
  mutable const GameObject* lastParent_ = nullptr;
  mutable Rect cachedRect_{};
  mutable uint64_t cachedEpoch_ = 0;
  mutable uint64_t cachedVersion_ = 0;
  mutable RectTransform* cachedParentRect_ = nullptr;
  mutable const GameObject* cachedParentObject_ = nullptr;
  mutable uint64_t parentEpoch_ = 0;
  RectDriver* driver_ = nullptr;
  bool driving_ = false;

  static inline uint64_t s_epoch = 1;
};

}  // namespace eng::ui
