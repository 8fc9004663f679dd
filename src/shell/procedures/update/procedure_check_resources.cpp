/*
 * Starts the resource check on entry, lets the callback record its outcome in the member fields,
 * and changes state from the next update that finds the check complete.
 */
#include "shell/procedures/update/procedure_check_resources.h"

#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "shell/entry/game_entry.h"

namespace Ombrel {

void ProcedureCheckResources::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  m_CheckResourcesComplete = false;
  m_NeedUpdateResources = false;
  m_UpdateResourceCount = 0;
  GameEntry::Resource->CheckResources(
      [this](int, int, int, int64_t, int64_t) { OnCheckResourcesComplete(); });
}

void ProcedureCheckResources::OnCheckResourcesComplete() {
  const fw::ResourceGroup* group = GameEntry::Resource->GetResourceGroup(kResourceGroup);
  // Without the group the complete flag stays false, so OnUpdate keeps returning early and the
  // procedure remains in this state.
  if (!group) {
    fw::Log::Error("has no resource group '{0}',", kResourceGroup);
    return;
  }
  m_CheckResourcesComplete = true;
  m_NeedUpdateResources = !group->Ready();
  // With 10 resources in the group and 7 ready, 3 are left to update.
  m_UpdateResourceCount = group->totalCount - group->readyCount;
  fw::Log::Info("Check resources complete, '{0}' resources need to update,  unzip length is '{1}'.",
                m_UpdateResourceCount, group->totalLength - group->readyLength);
}

void ProcedureCheckResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                                       float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!m_CheckResourcesComplete) return;
  if (m_NeedUpdateResources) {
    // Handed over through the owner; ProcedureUpdateResources reads and removes it on entry.
    owner.SetData<int>("UpdateResourceCount", m_UpdateResourceCount);
    owner.ChangeState("Ombrel.ProcedureUpdateResources");
  } else {
    owner.ChangeState("Ombrel.ProcedurePreload");
  }
}

}  // namespace Ombrel
