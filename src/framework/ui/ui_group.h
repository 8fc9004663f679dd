#pragma once
// A form group: a scene object under the UI root with a depth (its helper turns the depth into a
// canvas sorting order), the open forms from top to bottom, and the pause and cover rules: the top
// form is revealed and the others covered; below a form opened with pauseCoveredUIForm every form
// is paused (and when the group itself is paused, all are).
#include <list>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace fw {

class UIForm;

// The component on a group's object that applies the group depth to what draws it. The game sets
// its own helper class (a canvas with sorting order = depth x 100); this base only keeps the depth.
class UIGroupHelper : public eng::Component {
 public:
  std::string_view TypeName() const override { return "UIGroupHelper"; }
  int Depth() const { return depth_; }
  virtual void SetDepth(int depth) { depth_ = depth; }

 private:
  int depth_ = 0;
};

class UIGroup {
 public:
  UIGroup(std::string name, int depth, UIGroupHelper* helper);

  const std::string& Name() const { return name_; }
  int Depth() const { return depth_; }
  void SetDepth(int depth);
  bool Pause() const { return pause_; }
  void SetPause(bool pause);
  int UIFormCount() const { return int(forms_.size()); }
  // The top form, or null.
  UIForm* CurrentUIForm() const;
  UIGroupHelper* Helper() const { return helper_.Get(); }
  eng::GameObject* Handle() const;

  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  UIForm* GetUIForm(const std::string& assetName) const;
  std::vector<UIForm*> GetUIForms(const std::string& assetName) const;
  // From top to bottom.
  std::vector<UIForm*> GetAllUIForms() const;

 private:
  friend class UIManager;
  struct Info {
    UIForm* form;
    eng::Ref<UIForm> ref;
    bool paused = true;
    bool covered = true;
  };
  void AddUIForm(UIForm* form);
  bool RemoveUIForm(UIForm* form);
  bool Contains(const UIForm* form) const;
  void RefocusUIForm(UIForm* form);
  void Refresh();
  void Update(float elapseSeconds, float realElapseSeconds);

  std::string name_;
  int depth_;
  bool pause_ = false;
  eng::Ref<UIGroupHelper> helper_;
  std::list<Info> forms_;  // front is the top form
  std::list<Info>::iterator cachedNext_;
  bool updating_ = false;
  bool refreshing_ = false;
  bool refreshAgain_ = false;
};

}  // namespace fw
