#pragma once
// Updatable resource modes, first step: fetches the version information for this platform, points
// the resource manager at the update address and checks the local version list against it.
#include <optional>
#include <string>

#include "framework/event/game_event_args.h"
#include "framework/procedure/procedure_base.h"
#include "shell/procedures/update/version_info.h"

namespace Ombrel {

class ProcedureCheckVersion : public fw::ProcedureBase {
 public:
  bool m_CheckVersionComplete = false;
  bool m_NeedUpdateVersion = false;
  std::optional<VersionInfo> m_VersionInfo;

  // The platform's name in the version-check address; nothing (logged) on a platform without one.
  static std::optional<std::string> GetPlatformPath();
  // Opens the build's app-store address; nothing calls it.
  void GotoUpdateApp();

  void OnWebRequestSuccess(void* sender, fw::GameEventArgs& e);
  void OnWebRequestFailure(void* sender, fw::GameEventArgs& e);

 protected:
  void OnEnter(fw::ProcedureOwner& owner) override;
  void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;
};

}  // namespace Ombrel
