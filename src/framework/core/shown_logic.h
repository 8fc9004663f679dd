#pragma once
// The part that an entity's, a form's and an item's logic share: the object is available
// between its show and its hide, and visible while available and not hidden by SetVisible.
#include <string>

#include "engine/core/component.h"

namespace fw {

class ShownLogic : public eng::Component {
 public:
  const std::string& Name() const;
  // Between the show and the hide.
  bool Available() const { return available_; }
  bool Visible() const { return available_ && visible_; }
  // Shows or hides the object while it is available (else the warning "<kind> '<name>' is not
  // available.").
  void SetVisible(bool visible);

 protected:
  // kind names the object in the warning ("Entity", "UI form", "Item").
  explicit ShownLogic(const char* kind) : kind_(kind) {}
  virtual void InternalSetVisible(bool visible);
  // At the show: available, visible as the object stands, then shown (so SetVisible(true)
  // reaches an object that was inactive).
  void BeginShown();
  // At the hide: hidden, then no longer available.
  void EndShown();

 private:
  const char* kind_;
  bool available_ = false;
  bool visible_ = false;
};

}  // namespace fw
