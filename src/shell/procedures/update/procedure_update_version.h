#pragma once
// Updatable resource modes: downloads the version list the version information names (checked by
// length and hash by the resource manager), then the resource check.
#include <string>

#include "framework/procedure/procedure_base.h"
#include "framework/resource/resource_types.h"

namespace Ombrel {

class ProcedureUpdateVersion : public fw::ProcedureBase {
 public:
  bool m_UpdateVersionComplete = false;
  fw::UpdateVersionListCallbacks m_UpdateVersionListCallbacks;

  void OnUpdateVersionListSuccess(const std::string& downloadPath, const std::string& downloadUri);
  void OnUpdateVersionListFailure(const std::string& downloadUri, const std::string& errorMessage);

 protected:
  void OnInit(fw::ProcedureOwner& owner) override;
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Ombrel
