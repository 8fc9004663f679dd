#include "shell/procedures/update/procedure_check_version.h"

#include "framework/log/log.h"

namespace Ombrel {

void ProcedureCheckVersion::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  fw::Log::Warning("The version check is not available in this build; start-up waits here.");
}

}  // namespace Ombrel
