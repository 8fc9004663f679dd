/*
 * Every update ends in a state change, so this procedure makes its choice on its first update. The
 * editor flag is tested before the resource mode and wins whatever mode the resource component
 * reports.
 */
#include "shell/procedures/startup/procedure_splash.h"

#include "framework/core/framework_driver.h"
#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/startup/procedure_init_resources.h"
#include "shell/procedures/startup/procedure_preload.h"
#include "shell/procedures/update/procedure_check_version.h"

namespace Ombrel {

void ProcedureSplash::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                               float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (GameEntry::Base->EditorResourceMode) {
    fw::Log::Info("Editor resource mode detected.");
    ChangeState<ProcedurePreload>(owner);
  } else if (GameEntry::Resource->ResourceMode() == fw::ResourceMode::Package) {
    fw::Log::Info("Package resource mode detected.");
    ChangeState<ProcedureInitResources>(owner);
  } else {
    // Reached by elimination: a mode other than Package, including one added to the enum later,
    // takes the version check.
    fw::Log::Info("Updatable resource mode detected.");
    ChangeState<ProcedureCheckVersion>(owner);
  }
}

}  // namespace Ombrel
