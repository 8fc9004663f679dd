#pragma once
// Base of the game's procedures (ProcedureLaunch, ProcedurePreload, ProcedureLevel, ...): states
// of the procedure state machine, whose owner carries the shared procedure values.
//   void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds)
//   override {
//     fw::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
//     procedureOwner.SetData<int>("NextSceneId", 2);
//     ChangeState<ProcedureLoadingScene>(procedureOwner);
//   }
#include "framework/fsm/fsm.h"

namespace fw {

class ProcedureManager;
using ProcedureOwner = Fsm<ProcedureManager>;

class ProcedureBase : public FsmState<ProcedureManager> {
 protected:
  void OnInit(ProcedureOwner& procedureOwner) override {}
  void OnEnter(ProcedureOwner& procedureOwner) override {}
  void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds,
                float realElapseSeconds) override {}
  void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override {}
  void OnDestroy(ProcedureOwner& procedureOwner) override {}
};

}  // namespace fw
