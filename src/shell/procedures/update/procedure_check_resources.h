#pragma once
// Updatable resource modes: compares the version list with the files on disk and finds how many
// resources of group "0" must be downloaded.
#include "framework/procedure/procedure_base.h"

namespace Ombrel {

class ProcedureCheckResources : public fw::ProcedureBase {
 public:
  static constexpr const char* kResourceGroup = "0";

  bool m_CheckResourcesComplete = false;
  bool m_NeedUpdateResources = false;
  int m_UpdateResourceCount = 0;

  void OnCheckResourcesComplete();

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
