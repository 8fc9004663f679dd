/*
 * Starts the resource initialisation on entry and waits for its callback. The callback only raises
 * a flag; OnUpdate polls it and makes the state change, because that needs the owner.
 */
#include "shell/procedures/startup/procedure_init_resources.h"

#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/startup/procedure_preload.h"

namespace Ombrel {

void ProcedureInitResources::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  // Cleared before the request, so a callback that ran before InitResources returned would not be
  // wiped out.
  initResourceComplete = false;
  GameEntry::Resource->InitResources([this] { OnInitResourceComplete(); });
}

void ProcedureInitResources::OnInitResourceComplete() {
  initResourceComplete = true;
  fw::Log::Info("Init resources complete.");
}

void ProcedureInitResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                                      float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (initResourceComplete) ChangeState<ProcedurePreload>(owner);
}

}  // namespace Ombrel
