#pragma once
// The battle scene's procedure, the last one of the run: finds the level's "LevelManager" and
// "GameCamera", owns the battle controller, routes twelve game events from the forms to it and
// passes it every frame's time. Leaving (the program shutting down) saves the player's progress.
#include "framework/event/game_event_args.h"
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class LevelControl;

class ProcedureLevel : public fw::ProcedureBase {
 public:
  fw::ProcedureOwner* procedureOwner = nullptr;
  bool changeScene = false;
  LevelControl* levelControl = nullptr;
  float openMapTime = 0;  // kept, unused

  void OnChangeScene(void* sender, fw::GameEventArgs& e);
  void OnChangeBattleState(void* sender, fw::GameEventArgs& e);
  void OnChangeStageBg(void* sender, fw::GameEventArgs& e);
  void OnSpeedUp(void* sender, fw::GameEventArgs& e);
  void OnReturnUIMainForm(void* sender, fw::GameEventArgs& e);
  void OnMainFormOpenSuccess(void* sender, fw::GameEventArgs& e);
  void OnStartLevel(void* sender, fw::GameEventArgs& e);
  void OnFinishSelectBuff(void* sender, fw::GameEventArgs& e);
  void OnBattlePause(void* sender, fw::GameEventArgs& e);
  void OnBattleContinue(void* sender, fw::GameEventArgs& e);
  void OnUIFormOpened(void* sender, fw::GameEventArgs& e);
  void OnPauseSettleLevel(void* sender, fw::GameEventArgs& e);

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

 private:
  template <class F>
  void ForEachHandler(F&& f);
};

// Registers the procedure, the train's unit classes and the battle scene's components.
void RegisterLevelProcedure();

}  // namespace Ombrel
