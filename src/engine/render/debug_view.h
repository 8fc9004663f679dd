#pragma once
// Components tell the probe's scene dump (and its clicks) about themselves through Inspectable:
// fields for the tree JSON, and the rect they cover on the screen.
#include <string_view>

#include "engine/core/math.h"

namespace eng {

class Inspector {
 public:
  virtual ~Inspector() = default;
  virtual void Text(std::string_view key, std::string_view value) = 0;
  virtual void Number(std::string_view key, double value) = 0;
  virtual void Flag(std::string_view key, bool value) = 0;
  virtual void RectField(std::string_view key, Rect value) = 0;
};

class Inspectable {
 public:
  virtual ~Inspectable() = default;
  virtual void Inspect(Inspector& out) const {}
  // The screen pixels (origin lower-left) the component covers; false when it covers none.
  // The probe's "click PATH" presses the centre of the first such rect of the object.
  virtual bool ScreenRect(Rect& out) const { return false; }
};

}  // namespace eng
