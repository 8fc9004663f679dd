#include "battle/level/procedure_level.h"

#include "framework/core/class_registry.h"
#include "framework/log/log.h"

namespace Ombrel {

void ProcedureLevel::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  fw::Log::Info("Enter level procedure.");
}

void RegisterLevelProcedure() { fw::ClassRegistry::Register<ProcedureLevel>("Ombrel.ProcedureLevel"); }

}  // namespace Ombrel
