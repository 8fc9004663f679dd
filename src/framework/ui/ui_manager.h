#pragma once
// The UI form manager: form groups with depths, OpenUIForm(asset, group, priority, pause covered,
// user data) returning the form's serial id at once and opening it on a later frame (template load,
// then instantiate under the group's object) or, when a closed instance of that asset is free in
// the instance pool, at once. Instances stay in the pool for the run (no capacity or expiry by
// default). OpenUIFormSuccess/FailureEventArgs and CloseUIFormCompleteEventArgs go to the event
// pool. Closing a form that is closed (or was never opened) logs a warning and does nothing;
// closing one that is still loading drops the load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/pool/object_pool.h"
#include "framework/resource/asset.h"
#include "framework/resource/template_instance_object.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_form_logic.h"
#include "framework/ui/ui_group.h"

namespace fw {

// A pooled form instance and the template it came from.
class UIFormInstanceObject : public TemplateInstanceObject {
 public:
  static UIFormInstanceObject* Create(const std::string& assetName, eng::GameObject* instance,
                                      AssetPtr asset) {
    return Make<UIFormInstanceObject>(assetName, instance, std::move(asset),
                                      "UI form instance is invalid.");
  }
};

class UIManager : public FrameworkModule {
 public:
  using HelperFactory = std::function<UIGroupHelper*(eng::GameObject& groupObject)>;

  UIManager();
  ~UIManager() override;
  int Priority() const override { return ModulePriority::UI; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // The object under which every group object ("UI Group - {name}") is made.
  void SetInstanceRoot(eng::GameObject* root) { root_ = root; }
  eng::GameObject* InstanceRoot() const { return root_.Get(); }
  // Makes the helper component of each new group (default: the plain UIGroupHelper).
  void SetUIGroupHelperFactory(HelperFactory factory) { helperFactory_ = std::move(factory); }
  ObjectPool<UIFormInstanceObject>& InstancePool() { return pool_; }

  int UIGroupCount() const { return int(groups_.size()); }
  bool HasUIGroup(const std::string& name) const { return GetUIGroup(name) != nullptr; }
  UIGroup* GetUIGroup(const std::string& name) const;
  // By depth, lowest first.
  std::vector<UIGroup*> GetAllUIGroups() const;
  // False when the group exists already.
  bool AddUIGroup(const std::string& name, int depth = 0);
  void SetUIGroupDepth(const std::string& name, int depth);

  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& assetName) const { return GetUIForm(assetName) != nullptr; }
  UIForm* GetUIForm(int serialId) const;
  UIForm* GetUIForm(const std::string& assetName) const;
  std::vector<UIForm*> GetUIForms(const std::string& assetName) const;
  std::vector<UIForm*> GetAllLoadedUIForms() const;
  std::vector<int> GetAllLoadingUIFormSerialIds() const;
  bool IsLoadingUIForm(int serialId) const { return loading_.count(serialId) > 0; }
  bool IsLoadingUIForm(const std::string& assetName) const;
  bool IsValidUIForm(const UIForm* form) const;

  // Raises FrameworkException for an empty asset or group name or a group that does not exist.
  int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                 bool pauseCoveredUIForm = false, void* userData = nullptr);
  void CloseUIForm(int serialId, void* userData = nullptr);
  void CloseUIForm(UIForm* form, void* userData = nullptr);
  void CloseAllLoadedUIForms(void* userData = nullptr);
  void CloseAllLoadingUIForms();
  // Brings an open form to the top of its group.
  void RefocusUIForm(UIForm* form, void* userData = nullptr);
  void SetUIFormInstanceLocked(eng::GameObject* instance, bool locked);
  void SetUIFormInstancePriority(eng::GameObject* instance, int priority);

 private:
  struct Loading {
    std::string assetName;
    UIGroup* group;
    bool pauseCoveredUIForm;
    void* userData;
  };
  void OnLoadSuccess(int serialId, const AssetPtr& asset, float duration);
  void OnLoadFailure(int serialId, const std::string& error);
  void InternalOpen(int serialId, const std::string& assetName, UIGroup* group,
                    eng::GameObject* instance, bool pauseCoveredUIForm, bool isNewInstance,
                    float duration, void* userData);
  void FireFailure(int serialId, const std::string& assetName, const std::string& groupName,
                   bool pauseCovered, const std::string& message, void* userData);
  void SortGroupObjects();

  eng::Ref<eng::GameObject> root_;
  HelperFactory helperFactory_;
  std::map<std::string, std::unique_ptr<UIGroup>> groups_;
  ObjectPool<UIFormInstanceObject> pool_;
  std::map<int, Loading> loading_;
  std::unordered_set<int> releaseOnLoad_;
  std::vector<eng::Ref<UIForm>> recycleQueue_;
  int serial_ = 0;
  bool isShutdown_ = false;
};

// The engine side on the launcher scene (GameEntry::UI): makes the UI root and the configured
// groups and gives the game the manager's calls.
class UIComponent : public FrameworkComponent {
 public:
  struct GroupSettings {
    std::string name;
    int depth = 0;
  };
  std::vector<GroupSettings> uiGroups;  // added when the component wakes
  // The object the groups go under (a canvas root, say); a child "UI Form Instances" when unset.
  eng::Ref<eng::GameObject> instanceRoot;
  // Full class name (fw::ClassRegistry) of the helper each group gets, a UIGroupHelper
  // ("Ombrel.GuiGroupHelper"); the plain UIGroupHelper when empty.
  std::string uiGroupHelperTypeName;

  std::string_view TypeName() const override { return "UIComponent"; }
  UIManager& Manager() const { return ModuleRegistry::Get<UIManager>(); }

  int UIGroupCount() const { return Manager().UIGroupCount(); }
  bool HasUIGroup(const std::string& name) const { return Manager().HasUIGroup(name); }
  UIGroup* GetUIGroup(const std::string& name) const { return Manager().GetUIGroup(name); }
  std::vector<UIGroup*> GetAllUIGroups() const { return Manager().GetAllUIGroups(); }
  bool AddUIGroup(const std::string& name, int depth = 0) {
    return Manager().AddUIGroup(name, depth);
  }
  bool HasUIForm(int serialId) const { return Manager().HasUIForm(serialId); }
  bool HasUIForm(const std::string& assetName) const { return Manager().HasUIForm(assetName); }
  UIForm* GetUIForm(int serialId) const { return Manager().GetUIForm(serialId); }
  UIForm* GetUIForm(const std::string& assetName) const { return Manager().GetUIForm(assetName); }
  std::vector<UIForm*> GetUIForms(const std::string& assetName) const {
    return Manager().GetUIForms(assetName);
  }
  std::vector<UIForm*> GetAllLoadedUIForms() const { return Manager().GetAllLoadedUIForms(); }
  std::vector<int> GetAllLoadingUIFormSerialIds() const {
    return Manager().GetAllLoadingUIFormSerialIds();
  }
  bool IsLoadingUIForm(int serialId) const { return Manager().IsLoadingUIForm(serialId); }
  bool IsLoadingUIForm(const std::string& assetName) const {
    return Manager().IsLoadingUIForm(assetName);
  }
  bool IsValidUIForm(const UIForm* form) const { return Manager().IsValidUIForm(form); }
  int OpenUIForm(const std::string& assetName, const std::string& groupName, int priority = 0,
                 bool pauseCoveredUIForm = false, void* userData = nullptr) {
    return Manager().OpenUIForm(assetName, groupName, priority, pauseCoveredUIForm, userData);
  }
  void CloseUIForm(int serialId, void* userData = nullptr) {
    Manager().CloseUIForm(serialId, userData);
  }
  void CloseUIForm(UIForm* form, void* userData = nullptr) {
    Manager().CloseUIForm(form, userData);
  }
  void CloseAllLoadedUIForms(void* userData = nullptr) {
    Manager().CloseAllLoadedUIForms(userData);
  }
  void CloseAllLoadingUIForms() { Manager().CloseAllLoadingUIForms(); }
  void RefocusUIForm(UIForm* form, void* userData = nullptr) {
    Manager().RefocusUIForm(form, userData);
  }
  void SetUIFormInstanceLocked(UIForm* form, bool locked);
  void SetUIFormInstancePriority(UIForm* form, int priority);

 protected:
  void Awake() override;
};

// Template type "UIComponent": {"type": "UIComponent", "uiGroups": [{"name": "Default", "depth":
// 1}],
//   "instanceRoot": "Canvas" (a node of the same template), "uiGroupHelperTypeName":
//   "Ombrel.GuiGroupHelper"}
void RegisterUIComponentType();

}  // namespace fw
