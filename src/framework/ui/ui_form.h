#pragma once
// The component the form manager puts on every form instance: which open form it is now (serial
// id, asset, group, depth) and its logic (the UIFormLogic on the same object). Each hook forwards
// to the logic inside the guard.
#include <string>

#include "engine/core/component.h"
#include "framework/ui/ui_form_logic.h"

namespace fw {

class UIGroup;

class UIForm : public eng::Component {
 public:
  std::string_view TypeName() const override { return "UIForm"; }

  int SerialId() const { return serialId_; }
  const std::string& UIFormAssetName() const { return assetName_; }
  eng::GameObject* Handle() const { return &gameObject(); }
  fw::UIGroup* UIGroup() const { return group_; }
  int DepthInUIGroup() const { return depthInGroup_; }
  bool PauseCoveredUIForm() const { return pauseCoveredUIForm_; }
  UIFormLogic* Logic() const { return logic_; }

  // Called by the form manager.
  void OnInit(int serialId, const std::string& assetName, fw::UIGroup* group,
              bool pauseCoveredUIForm, bool isNewInstance, void* userData);
  void OnRecycle();
  void OnOpen(void* userData);
  void OnClose(bool isShutdown, void* userData);
  void OnPause();
  void OnResume();
  void OnCover();
  void OnReveal();
  void OnRefocus(void* userData);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

 private:
  template <class F>
  void Call(const char* hook, F&& f);
  int serialId_ = 0;
  std::string assetName_;
  fw::UIGroup* group_ = nullptr;
  int depthInGroup_ = 0;
  int groupDepth_ = 0;
  bool depthKnown_ = false;
  bool pauseCoveredUIForm_ = false;
  UIFormLogic* logic_ = nullptr;
};

}  // namespace fw
