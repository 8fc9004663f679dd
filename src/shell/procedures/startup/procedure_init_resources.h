#pragma once
// Package mode: initialises the resources, then the preload.
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureInitResources : public fw::ProcedureBase {
 public:
  bool initResourceComplete = false;
  void OnInitResourceComplete();

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
