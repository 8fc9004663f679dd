#pragma once
// Loads the tables of every data store and then their records, and moves on to the battle scene.
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedurePreload : public fw::ProcedureBase {
 public:
  bool preloaded = false;

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
