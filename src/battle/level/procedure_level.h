#pragma once
// The battle scene's procedure. The battle itself is not built yet: entering only logs.
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureLevel : public fw::ProcedureBase {
 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
};

void RegisterLevelProcedure();

}  // namespace Ombrel
