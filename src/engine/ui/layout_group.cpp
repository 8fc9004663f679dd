/*
 * Measures the children of a row, column or grid and then places them. The horizontal input pass
 * rebuilds children_, which the later passes reuse, so it has to run before them. Each input pass
 * stores the totals of its axis, padding included; row and column placement reads them back to
 * choose between shrinking, aligning and stretching, while the grid works out its cell counts
 * again from the current rect. Final positions go through SetChildAlongAxis, which pins a child to
 * the left or top edge of its parent.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/layout_utility.h"

namespace eng::ui {

namespace {
// One live, enabled element asking to be ignored is enough, whatever its priority or the other
// elements say.
bool IgnoresLayout(const GameObject& o) {
  for (auto& c : o.components()) {
    if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
    if (auto* e = dynamic_cast<const ILayoutElement*>(c.get()); e && e->ignoreLayout()) return true;
  }
  return false;
}
float Axis2(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (auto& child : gameObject().children()) {
    if (!child->activeInHierarchy() || child->IsDestroyed()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt || IgnoresLayout(*child)) continue;
    children_.push_back(rt);
  }
}

// The multiplication after each xor makes the order of the children count, not just the set. It
// reads activeSelf, so hiding a parent further up leaves the value unchanged.
uint64_t LayoutGroup::ChildrenFingerprint() const {
  uint64_t h = 1469598103934665603ull;
  for (auto& child : gameObject().children()) {
    uint64_t v = reinterpret_cast<uintptr_t>(child.get()) ^
                 (child->activeSelf() ? 0x9e3779b97f4a7c15ull : 0);
    h = (h ^ v) * 1099511628211ull;
  }
  return h;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;  // 0 left / upper, 1 right / lower
}

// Padding is added here, so callers pass the bare content size. With width 200, padding 10 on both
// sides and content 100, the surplus is 80 and centred content starts at 10 + 40 = 50. Content
// that is too large gives a negative surplus, so centred or far-aligned content starts before the
// padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float required =
      requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  float available = Axis2(rectTransform().size(), axis);
  float surplus = available - required;
  return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  // The kept size is sizeDelta, which becomes the actual size because the call below puts both
  // anchors on one edge.
  if (size < 0) size = Axis2(child.sizeDelta(), axis);
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis,
                                                    bool controlSize, bool forceExpand, float& min,
                                                    float& preferred, float& flexible) const {
  Axis ax = axis == 0 ? Axis::Horizontal : Axis::Vertical;
  if (controlSize) {
    min = LayoutUtility::GetMinSize(child, ax);
    preferred = LayoutUtility::GetPreferredSize(child, ax);
    flexible = LayoutUtility::GetFlexibleSize(child, ax);
  } else {
    // With min equal to preferred, an uncontrolled child never shrinks. Forced expansion can still
    // enlarge its cell, and the child is then aligned inside it.
    min = preferred = Axis2(child.sizeDelta(), axis);
    flexible = 0;
  }
  // Raises a missing or small weight to 1 but keeps a larger one, so a child with weight 3 still
  // takes three shares.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True on the axis across the row: axis 0 for a vertical group, axis 1 for a horizontal one.
  // There the largest child decides the total; along the row the children add up.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  for (RectTransform* child : children_) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after the last child too. Three children of 20 with spacing 5 and
  // padding 10 give 10 + 3 * 25 - 5 = 80.
  if (!alongOtherAxis && !children_.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = Axis2(rectTransform().size(), axis);
  bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
  bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  float alignment = AlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  if (alongOtherAxis) {
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children_) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
      // With size 200, padding 20 and preferred 100, a child without flexible weight gets 100 and
      // a flexible one gets the inner 180. A min of 250 wins and overflows. The inner max keeps
      // the upper bound from falling below min, which std::clamp requires.
      float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        float offsetInCell = (required - Axis2(child->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding.left : padding.top;
  // These are the totals stored by CalcAlongAxis for the same axis, so that pass must come first.
  float totalMin = axis == 0 ? minWidth() : minHeight();
  float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
  float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
  float itemFlexibleMultiplier = 0;
  float surplus = size - totalPreferred;
  if (surplus > 0) {
    // Spare space either moves the whole row by the alignment or is shared out by weight: a
    // surplus of 60 over weights 1 and 2 adds 20 and 40. The padding is taken off because
    // GetStartOffset adds it again.
    if (totalFlexible <= 0)
      pos = GetStartOffset(
          axis, totalPreferred - (axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      itemFlexibleMultiplier = surplus / totalFlexible;
  }
  float minMaxLerp = 0;
  // Between the two totals, children shrink by a common fraction: min 100, preferred 200 and size
  // 150 give 0.5, so each sits halfway between its own sizes. Below the min total the fraction is
  // 0 and the row overflows. The test avoids dividing by zero.
  if (totalMin != totalPreferred)
    minMaxLerp = Clamp01((size - totalMin) / (totalPreferred - totalMin));
  for (RectTransform* child : children_) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - Axis2(child->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's own size, so an uncontrolled child leaves the rest
    // of its cell empty.
    pos += childSize + spacing;
  }
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(children_.size());
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    // Seven children in three rows need ceil(2.333) = 3 columns. The small subtraction keeps
    // rounding error in a whole quotient from adding a column.
    minColumns = preferredColumns =
        static_cast<int>(std::ceil(n / float(std::max(1, constraintCount)) - 0.001f));
  } else {
    minColumns = 1;
    // Prefers a roughly square grid: ten children ask for ceil(3.16) = 4 columns.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(float(n))));
  }
  float w = cellSize.x + spacing.x;
  SetLayoutInputForAxis(padding.horizontal() + w * minColumns - spacing.x,
                        padding.horizontal() + w * preferredColumns - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int n = static_cast<int>(children_.size());
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = static_cast<int>(std::ceil(n / float(std::max(1, constraintCount)) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = std::max(1, constraintCount);
  } else {
    // Reads the width set by the horizontal layout pass, so the row count is right only after that
    // pass. With no padding, cells of 100 and spacing 10, a width of 320 gives 330.001 / 110,
    // hence 3 columns; the added 0.001 protects such exact fits from rounding down.
    float width = rectTransform().size().x;
    int cellCountX = std::max(
        1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                       (cellSize.x + spacing.x))));
    minRows = static_cast<int>(std::ceil(n / float(cellCountX)));
  }
  float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  int n = static_cast<int>(children_.size());
  if (axis == 0) {
    // The horizontal pass fixes anchors and sizes; the vertical pass places the cells.
    for (RectTransform* child : children_) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize);
    }
    return;
  }
  // The clamps below need n to be at least 1, or their upper bound would lie under the lower one.
  if (n == 0) return;
  Vec2 size = rectTransform().size();
  int cellCountX = 1, cellCountY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = std::max(1, constraintCount);
    cellCountY = std::max(1, (n + cellCountX - 1) / cellCountX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = std::max(1, constraintCount);
    cellCountX = std::max(1, (n + cellCountY - 1) / cellCountY);
  } else {
    cellCountX = cellSize.x + spacing.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.x - padding.horizontal() + spacing.x + 0.001f) /
                                       (cellSize.x + spacing.x))));
    cellCountY = cellSize.y + spacing.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor(
                                       (size.y - padding.vertical() + spacing.y + 0.001f) /
                                       (cellSize.y + spacing.y))));
  }
  // The corner's number splits into right (odd) and lower (2 and up), so LowerRight, 3, mirrors
  // both axes.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == StartAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Counts the cells in use, not those that would fit, so two children in a rect with room for
    // five columns are aligned as a block two wide.
    actualX = std::clamp(cellCountX, 1, n);
    actualY = std::clamp(cellCountY, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, n);
    actualX = std::clamp(cellCountX, 1, (n + cellsPerMainAxis - 1) / cellsPerMainAxis);
  }
  Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                actualY * cellSize.y + (actualY - 1) * spacing.y};
  Vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int px, py;
    if (startAxis == StartAxis::Horizontal) {
      // With three cells per row, child 4 lands in column 1, row 1. The corner flips below then
      // mirror it within the used block.
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    SetChildAlongAxis(*children_[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
    SetChildAlongAxis(*children_[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
  }
}

}  // namespace eng::ui
