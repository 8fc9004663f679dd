/*
 * Downloads the version list described by four values that ProcedureCheckVersion left in the
 * owner, then goes on to the resource check. The callbacks are built once in OnInit and handed
 * over at each entry; success sets a flag that OnUpdate turns into the state change.
 */
#include "shell/procedures/update/procedure_update_version.h"

#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "shell/entry/game_entry.h"

namespace Ombrel {

void ProcedureUpdateVersion::OnInit(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnInit(owner);
  // Both callbacks capture this, so the procedure must live as long as they can be called.
  m_UpdateVersionListCallbacks.success = [this](const std::string& path, const std::string& uri) {
    OnUpdateVersionListSuccess(path, uri);
  };
  m_UpdateVersionListCallbacks.failure = [this](const std::string& uri, const std::string& error) {
    OnUpdateVersionListFailure(uri, error);
  };
}

void ProcedureUpdateVersion::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  // Cleared before the request, so that a success reported during the call itself would not be
  // overwritten.
  m_UpdateVersionComplete = false;
  GameEntry::Resource->UpdateVersionList(
      owner.GetData<int>("VersionListLength"), owner.GetData<int>("VersionListHashCode"),
      owner.GetData<int>("VersionListZipLength"), owner.GetData<int>("VersionListZipHashCode"),
      m_UpdateVersionListCallbacks);
  // The values are removed only after the call above has read them.
  for (const char* name : {"VersionListLength", "VersionListHashCode", "VersionListZipLength",
                           "VersionListZipHashCode"})
    owner.RemoveData(name);
}

void ProcedureUpdateVersion::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                                      float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (m_UpdateVersionComplete) owner.ChangeState("Ombrel.ProcedureCheckResources");
}

void ProcedureUpdateVersion::OnUpdateVersionListSuccess(const std::string&,
                                                        const std::string& downloadUri) {
  m_UpdateVersionComplete = true;
  fw::Log::Info("Update version list from '{0}' success.", downloadUri);
}

// Logs only, so the flag stays false and the procedure remains in this state.
void ProcedureUpdateVersion::OnUpdateVersionListFailure(const std::string& downloadUri,
                                                        const std::string& errorMessage) {
  fw::Log::Warning("Update version list from '{0}' failure, error message is '{1}'.", downloadUri,
                   errorMessage);
}

}  // namespace Ombrel
