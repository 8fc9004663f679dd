#pragma once
// Head of the version and resource update chain of the updatable resource modes.
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureCheckVersion : public fw::ProcedureBase {
 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
};

}  // namespace Ombrel
