#pragma once
// Base of every form's behaviour: a component on the root of the form's template (templates name
// it by type). The form manager calls these hooks as the form's life goes: OnInit once per
// instance, OnOpen / OnClose at each open and close, OnRecycle when the closed instance goes back
// to the pool, OnPause / OnResume when a form above it pauses the forms it covers (or the group is
// paused), OnCover / OnReveal when it stops / starts being the top form of its group, OnRefocus
// when it is brought to the top again, OnUpdate every frame while not paused, OnDepthChanged when
// its group's depth or its place in the group changes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "framework/core/shown_logic.h"

namespace fw {

class UIForm;

class UIFormLogic : public ShownLogic {
 public:
  UIFormLogic() : ShownLogic("UI form") {}
  std::string_view TypeName() const override { return "UIFormLogic"; }

  fw::UIForm* UIForm() const { return form_; }
  eng::Transform& CachedTransform() const { return transform(); }

  virtual void OnInit(void* userData);
  virtual void OnRecycle() {}
  virtual void OnOpen(void* userData);
  virtual void OnClose(bool isShutdown, void* userData);
  virtual void OnPause() { SetVisible(false); }
  virtual void OnResume() { SetVisible(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(void* userData) {}
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {}
  virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {}

 private:
  friend class UIForm;
  fw::UIForm* form_ = nullptr;
  int originalLayer_ = 0;
};

}  // namespace fw
