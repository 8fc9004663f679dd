#pragma once
// A menu scene's procedure (the game has no scene row naming it): waits for the scene-change event.
#include "framework/event/game_event_args.h"
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureMenu : public fw::ProcedureBase {
 public:
  fw::ProcedureOwner* procedureOwner = nullptr;
  bool changeScene = false;
  void OnOpenUIFormSuccess(void* sender, fw::GameEventArgs& e);
  void OnChangeScene(void* sender, fw::GameEventArgs& e);

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;
};

}  // namespace Ombrel
