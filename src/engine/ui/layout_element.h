#pragma once
// Layout interfaces: elements report min / preferred / flexible sizes (a negative value means
// "no opinion"), controllers set the rects of their children (groups) or their own (fitters).
// LayoutElement overrides the sizes of its object.
#include <string_view>

#include "engine/core/component.h"

namespace eng::ui {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
  // True: the parent's layout group leaves this object alone.
  virtual bool ignoreLayout() const { return false; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // Fitters (self controllers) run before the groups of the same object.
  virtual bool isSelfController() const { return false; }
};

class LayoutElement final : public Component, public ILayoutElement {
 public:
  std::string_view TypeName() const override { return "LayoutElement"; }

  bool ignore = false;
  float minW = -1, minH = -1, preferredW = -1, preferredH = -1, flexibleW = -1, flexibleH = -1;
  int priority = 1;

  float minWidth() const override { return minW; }
  float preferredWidth() const override { return preferredW; }
  float flexibleWidth() const override { return flexibleW; }
  float minHeight() const override { return minH; }
  float preferredHeight() const override { return preferredH; }
  float flexibleHeight() const override { return flexibleH; }
  int layoutPriority() const override { return priority; }
  bool ignoreLayout() const override { return ignore; }
};

}  // namespace eng::ui
