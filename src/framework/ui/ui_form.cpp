/*
 * Passes the form's life from the UI group and manager on to its logic, keeping the form's own id,
 * group and depth up to date around the hooks. Every hook goes through Call, which drops it when
 * the logic is missing or destroyed.
 */
#include "framework/ui/ui_form.h"

#include "engine/core/game_object.h"
#include "framework/core/guard.h"
#include "framework/log/log.h"

namespace fw {

template <class F>
void UIForm::Call(const char* hook, F&& f) {
  if (!logic_ || logic_->IsDestroyed()) return;
  Guard(Log::Format("UI form '[{0}]{1}' {2}", serialId_, assetName_, hook), std::forward<F>(f));
}

void UIForm::OnInit(int serialId, const std::string& assetName, fw::UIGroup* group,
                    bool pauseCoveredUIForm, bool isNewInstance, void* userData) {
  serialId_ = serialId;
  assetName_ = assetName;
  group_ = group;
  pauseCoveredUIForm_ = pauseCoveredUIForm;
  depthInGroup_ = 0;
  depthKnown_ = false;
  // A reused instance keeps the logic found the first time, so its OnInit hook does not run again;
  // only the fields above change.
  if (!isNewInstance) return;
  logic_ = gameObject().GetComponent<UIFormLogic>();
  if (!logic_) {
    Log::Error("UI form '{0}' can not get UI form logic.", assetName);
    return;
  }
  // Linked before the hook runs, so the logic can reach its form from OnInit.
  logic_->form_ = this;
  Call("OnInit", [&] { logic_->OnInit(userData); });
}

void UIForm::OnRecycle() {
  // Runs before the reset, so the logic can still read the serial id it is losing.
  Call("OnRecycle", [&] { logic_->OnRecycle(); });
  serialId_ = 0;
  depthInGroup_ = 0;
  depthKnown_ = false;
}

// Without logic there is nothing to show the form, so the object is switched on here; OnClose
// mirrors this by switching it off.
void UIForm::OnOpen(void* userData) {
  if (logic_)
    Call("OnOpen", [&] { logic_->OnOpen(userData); });
  else
    gameObject().SetActive(true);
}

void UIForm::OnClose(bool isShutdown, void* userData) {
  if (logic_)
    Call("OnClose", [&] { logic_->OnClose(isShutdown, userData); });
  else
    gameObject().SetActive(false);
}

void UIForm::OnPause() {
  Call("OnPause", [&] { logic_->OnPause(); });
}
void UIForm::OnResume() {
  Call("OnResume", [&] { logic_->OnResume(); });
}
void UIForm::OnCover() {
  Call("OnCover", [&] { logic_->OnCover(); });
}
void UIForm::OnReveal() {
  Call("OnReveal", [&] { logic_->OnReveal(); });
}
void UIForm::OnRefocus(void* userData) {
  Call("OnRefocus", [&] { logic_->OnRefocus(userData); });
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  Call("OnUpdate", [&] { logic_->OnUpdate(elapseSeconds, realElapseSeconds); });
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  // depthKnown_ makes the first call after an init or recycle go through even when the numbers
  // match the last use: a form reopened at group depth 2, place 1 is told again. Later repeats are
  // dropped.
  if (depthKnown_ && groupDepth_ == uiGroupDepth && depthInGroup_ == depthInUIGroup) return;
  depthKnown_ = true;
  groupDepth_ = uiGroupDepth;
  depthInGroup_ = depthInUIGroup;
  Call("OnDepthChanged", [&] { logic_->OnDepthChanged(uiGroupDepth, depthInUIGroup); });
}

}  // namespace fw
