/*
 * Runs the procedures as the states of one state machine. The component's Start builds them from
 * their registered names, hands them to the manager and schedules the entrance, which the
 * manager's Update later enters. The manager owns the procedures while the state machine holds
 * plain pointers to them, so the machine has to be destroyed first.
 */
#include "framework/procedure/procedure_manager.h"

#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace fw {

// After an explicit Shutdown this finds the members already empty and does nothing more.
ProcedureManager::~ProcedureManager() { Shutdown(); }

bool ProcedureManager::Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures) {
  if (fsm_) {
    Log::Error("Procedure manager is already initialized.");
    return false;
  }
  std::vector<FsmState<ProcedureManager>*> states;
  for (auto& p : procedures) states.push_back(p.get());
  procedures_ = std::move(procedures);
  try {
    // The raw pointers in states stay valid because moving the vector moved the owners, not the
    // procedures.
    fsm_ = std::make_unique<ProcedureOwner>("Procedure", this, std::move(states));
  } catch (const FrameworkException& e) {
    Log::Error("Can not create procedure state machine: {0}", e.what());
    procedures_.clear();
    return false;
  }
  return true;
}

void ProcedureManager::StartProcedure(std::type_index procedureType) {
  if (!fsm_) throw FrameworkException("You must initialize procedure first.");
  fsm_->Start(procedureType);
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
  return fsm_ ? static_cast<ProcedureBase*>(fsm_->CurrentState()) : nullptr;
}

void ProcedureManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (!fsm_) return;
  // The first update only arms the entrance, the second enters it, and the third is the first to
  // reach fsm_->Update.
  if (pendingEntrance_) {
    if (!entranceArmed_) {
      entranceArmed_ = true;
      return;
    }
    std::type_index entrance = *pendingEntrance_;
    // Cleared before the start, so an OnEnter that schedules another procedure is not overwritten,
    // and a start that throws is not repeated at the next update.
    pendingEntrance_.reset();
    StartProcedure(entrance);
    return;
  }
  fsm_->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureManager::Shutdown() {
  pendingEntrance_.reset();
  fsm_.reset();  // leaves the current procedure (isShutdown) and runs every OnDestroy
  procedures_.clear();
}

void ProcedureComponent::Start() {
  std::vector<std::unique_ptr<ProcedureBase>> procedures;
  for (auto& name : AvailableProcedureTypeNames) {
    auto p = ClassRegistry::Create<ProcedureBase>(name);
    if (!p) {
      Log::Error("Can not create procedure instance '{0}'.", name);
      return;
    }
    procedures.push_back(std::move(p));
  }
  // Names are resolved before Initialize, so a bad one leaves the manager without a state machine.
  auto entrance = ClassRegistry::TypeOf(EntranceProcedureTypeName);
  if (!entrance) {
    Log::Error("Entrance procedure is invalid.");
    return;
  }
  if (!Manager().Initialize(std::move(procedures))) return;
  Manager().StartProcedureAtNextUpdate(*entrance);
}

}  // namespace fw
