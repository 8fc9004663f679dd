#pragma once
// The procedure state machine: the procedures of the run, created once from the procedure list
// and reused. The component's entrance is entered at the manager's second update after the
// component starts (so in a later frame than that start): components start in the frame's
// passes in scene order, and GameEntry must have fetched every component before the first
// OnEnter.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/core/framework_component.h"
#include "framework/core/framework_module.h"
#include "framework/procedure/procedure_base.h"

namespace fw {

class ProcedureManager : public FrameworkModule {
 public:
  ~ProcedureManager() override;
  int Priority() const override { return ModulePriority::Procedure; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Takes the procedures (OnInit runs for each); a second call is refused with an error.
  bool Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
  // Enters the procedure now.
  template <class T>
  void StartProcedure() {
    StartProcedure(std::type_index(typeid(T)));
  }
  void StartProcedure(std::type_index procedureType);
  // Enters the procedure at the second update from now, which is in a later frame than this call.
  void StartProcedureAtNextUpdate(std::type_index procedureType) {
    pendingEntrance_ = procedureType;
    entranceArmed_ = false;
  }

  ProcedureOwner* Owner() const { return fsm_.get(); }
  ProcedureBase* CurrentProcedure() const;
  float CurrentProcedureTime() const { return fsm_ ? fsm_->CurrentStateTime() : 0.f; }
  template <class T>
  bool HasProcedure() const {
    return fsm_ && fsm_->template HasState<T>();
  }
  template <class T>
  T* GetProcedure() const {
    return fsm_ ? fsm_->template GetState<T>() : nullptr;
  }

 private:
  std::vector<std::unique_ptr<ProcedureBase>> procedures_;
  std::unique_ptr<ProcedureOwner> fsm_;
  std::optional<std::type_index> pendingEntrance_;
  bool entranceArmed_ = false;  // the update of the starting frame has passed
};

// On the launcher scene: the procedure list (full class names registered in fw::ClassRegistry)
// and the entrance. A name that does not resolve is logged and no procedure runs.
class ProcedureComponent : public FrameworkComponent {
 public:
  std::string_view TypeName() const override { return "ProcedureComponent"; }
  std::vector<std::string> AvailableProcedureTypeNames;
  std::string EntranceProcedureTypeName;

  ProcedureManager& Manager() const { return ModuleRegistry::Get<ProcedureManager>(); }
  ProcedureBase* CurrentProcedure() const { return Manager().CurrentProcedure(); }
  float CurrentProcedureTime() const { return Manager().CurrentProcedureTime(); }
  template <class T>
  bool HasProcedure() const {
    return Manager().HasProcedure<T>();
  }
  template <class T>
  T* GetProcedure() const {
    return Manager().GetProcedure<T>();
  }

 protected:
  void Start() override;
};

}  // namespace fw
