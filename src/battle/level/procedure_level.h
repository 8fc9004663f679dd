#pragma once
// The battle scene's procedure. The battle itself is not built yet: entering only logs. Leaving
// (the program shutting down, the window closed) saves the player's progress.
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureLevel : public fw::ProcedureBase {
 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;
};

void RegisterLevelProcedure();

}  // namespace Ombrel
