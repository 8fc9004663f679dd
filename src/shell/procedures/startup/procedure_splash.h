#pragma once
// Chooses the road by resource mode: editor to the preload, package through resource
// initialisation, every other mode through the version and resource update chain.
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureSplash : public fw::ProcedureBase {
 protected:
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
