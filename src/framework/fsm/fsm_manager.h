#pragma once
// The state machines of the run (monsters' machines): created through the manager, updated every
// frame by it, destroyed through it. Names may repeat; destroy by pointer is exact.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/fsm/fsm.h"

namespace fw {

class FsmManager : public FrameworkModule {
 public:
  int Priority() const override { return ModulePriority::Fsm; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  template <class TOwner>
  Fsm<TOwner>* CreateFsm(const std::string& name, TOwner* owner,
                         std::vector<FsmState<TOwner>*> states) {
    auto fsm = std::make_unique<Fsm<TOwner>>(name, owner, std::move(states));
    Fsm<TOwner>* raw = fsm.get();
    fsms_.push_back(std::move(fsm));
    return raw;
  }
  template <class TOwner>
  Fsm<TOwner>* GetFsm(const std::string& name) const {
    return static_cast<Fsm<TOwner>*>(Find(std::type_index(typeid(TOwner)), name));
  }
  template <class TOwner>
  bool HasFsm(const std::string& name) const {
    return Find(std::type_index(typeid(TOwner)), name) != nullptr;
  }
  // Shuts the machine down (current state's OnLeave(isShutdown), every OnDestroy) and frees it;
  // safe from inside the machine's own update (freed after the manager's update).
  bool DestroyFsm(FsmBase* fsm);
  template <class TOwner>
  bool DestroyFsm(const std::string& name) {
    return DestroyFsm(GetFsm<TOwner>(name));
  }
  int Count() const;

 private:
  FsmBase* Find(std::type_index ownerType, const std::string& name) const;
  std::vector<std::unique_ptr<FsmBase>> fsms_;
  int updating_ = 0;
};

class FsmComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "FsmComponent"; }
  FsmManager& Manager() const { return ModuleRegistry::Get<FsmManager>(); }
  template <class TOwner>
  Fsm<TOwner>* CreateFsm(const std::string& name, TOwner* owner,
                         std::vector<FsmState<TOwner>*> states) {
    return Manager().CreateFsm<TOwner>(name, owner, std::move(states));
  }
  template <class TOwner>
  Fsm<TOwner>* GetFsm(const std::string& name) const {
    return Manager().GetFsm<TOwner>(name);
  }
  template <class TOwner>
  bool HasFsm(const std::string& name) const {
    return Manager().HasFsm<TOwner>(name);
  }
  bool DestroyFsm(FsmBase* fsm) { return Manager().DestroyFsm(fsm); }
  template <class TOwner>
  bool DestroyFsm(const std::string& name) {
    return Manager().DestroyFsm<TOwner>(name);
  }
  int Count() const { return Manager().Count(); }
};

}  // namespace fw
