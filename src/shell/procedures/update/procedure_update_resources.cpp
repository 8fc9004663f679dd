/*
 * Downloads the outdated resources of one group and shows the progress on a form created from a
 * template. Entry subscribes to the four resource update events and starts the download; the
 * events maintain one length record for each started resource, and the form shows the sum of these
 * records as a fraction. The completion callback sets a flag that OnUpdate turns into the change
 * to the preload. Leaving removes the form and the subscriptions.
 */
#include "shell/procedures/update/procedure_update_resources.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/forms/startup_forms.h"
#include "shell/procedures/forms/ui_update_resource_form.h"
#include "shell/procedures/update/procedure_check_resources.h"

namespace Ombrel {

namespace {
using Self = ProcedureUpdateResources;
struct Handler {
  int id;
  void (Self::*method)(void*, fw::GameEventArgs&);
};
// OnEnter and OnLeave both walk this table, so a handler added here is subscribed and unsubscribed
// without further changes.
const Handler kHandlers[] = {
    {fw::ResourceUpdateStartEventArgs::EventId, &Self::OnResourceUpdateStart},
    {fw::ResourceUpdateChangedEventArgs::EventId, &Self::OnResourceUpdateChanged},
    {fw::ResourceUpdateSuccessEventArgs::EventId, &Self::OnResourceUpdateSuccess},
    {fw::ResourceUpdateFailureEventArgs::EventId, &Self::OnResourceUpdateFailure},
};
}  // namespace

void ProcedureUpdateResources::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  m_UpdateResourcesComplete = false;
  m_UpdateCount = owner.GetData<int>("UpdateResourceCount");
  // Removed once read, so the count does not linger in the owner for later states.
  owner.RemoveData("UpdateResourceCount");
  m_UpdateLengthData.clear();
  m_UpdateResourceForm = nullptr;
  m_UpdateResourceFormObject = nullptr;
  // Subscribed before the download starts; a start event raised earlier would be missed, and later
  // events for that resource would find no record.
  for (const Handler& h : kHandlers)
    GameEntry::Event->Subscribe(h.id, fw::EventHandler(this, h.method));
  StartUpdateResources(ProcedureCheckResources::kResourceGroup);
}

void ProcedureUpdateResources::StartUpdateResources(const std::string& groupName) {
  // The form is created only when none exists, so a further call during the same stay would reuse
  // it.
  if (!m_UpdateResourceFormObject) {
    BuiltinDataComponent& builtin = *GameEntry::BuiltinData;
    m_UpdateResourceFormObject = CreateFromTemplate(builtin.UpdateResourceFormTemplate(),
                                                    builtin.world(), builtin.gameObject().scene());
    if (m_UpdateResourceFormObject)
      m_UpdateResourceForm = m_UpdateResourceFormObject->GetComponent<UIUpdateResourceForm>();
    // A missing form or component does not stop the download; progress is simply not shown.
    if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(0);
  }
  fw::Log::Info("Start update resources...");
  // The callback captures this, so the procedure has to outlive the download.
  GameEntry::Resource->UpdateResources(groupName,
                                       [this](const fw::ResourceGroup& group, bool result) {
                                         OnUpdateResourcesComplete(group, result);
                                       });
}

void ProcedureUpdateResources::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                                        float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (m_UpdateResourcesComplete) owner.ChangeState("Ombrel.ProcedurePreload");
}

void ProcedureUpdateResources::OnLeave(fw::ProcedureOwner& owner, bool isShutdown) {
  fw::ProcedureBase::OnLeave(owner, isShutdown);
  // On shutdown the form is not destroyed here; only the pointers to it are dropped.
  if (m_UpdateResourceFormObject && !isShutdown)
    m_UpdateResourceFormObject->world().Destroy(m_UpdateResourceFormObject);
  m_UpdateResourceFormObject = nullptr;
  // The component belongs to the form object, so its pointer is cleared along with the object's.
  m_UpdateResourceForm = nullptr;
  if (GameEntry::Event)
    for (const Handler& h : kHandlers)
      GameEntry::Event->Unsubscribe(h.id, fw::EventHandler(this, h.method));
}

// The pointer refers into the vector and is valid only until a record is added or erased, so
// callers use it at once and do not keep it.
UpdateLengthData* ProcedureUpdateResources::Find(const std::string& name) {
  auto it = std::find_if(m_UpdateLengthData.begin(), m_UpdateLengthData.end(),
                         [&](const UpdateLengthData& d) { return d.Name == name; });
  return it == m_UpdateLengthData.end() ? nullptr : &*it;
}

// Sums over the resources started so far. Two records at 50 of 100 and 0 of 300 bytes give 50 /
// 400 = 0.125.
float ProcedureUpdateResources::Progress() const {
  int64_t current = 0, total = 0;
  for (const UpdateLengthData& d : m_UpdateLengthData) {
    current += d.Length;
    total += d.TotalZipLength;
  }
  // The test avoids a division by zero while no record exists, and the casts keep the integer
  // division from cutting the fraction to 0.
  return total > 0 ? float(current) / float(total) : 0.0f;
}

void ProcedureUpdateResources::RefreshProgress() {
  if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(Progress());
}

void ProcedureUpdateResources::OnResourceUpdateStart(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::ResourceUpdateStartEventArgs&>(e);
  // A name that already has a record starts again from zero in that record; a second one would
  // count its size twice in the total.
  if (UpdateLengthData* d = Find(ne.Name)) {
    fw::Log::Warning("Update resource '{0}' is invalid.", ne.Name);
    d->Length = 0;
    RefreshProgress();
    return;
  }
  m_UpdateLengthData.emplace_back(ne.Name, ne.CompressedLength);
}

void ProcedureUpdateResources::OnResourceUpdateChanged(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::ResourceUpdateChangedEventArgs&>(e);
  UpdateLengthData* d = Find(ne.Name);
  if (!d) {
    fw::Log::Warning("Update resource '{0}' is invalid.", ne.Name);
    return;
  }
  // CurrentLength replaces the stored value instead of being added, so it is taken as the amount
  // reached so far.
  d->Length = ne.CurrentLength;
  RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateSuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::ResourceUpdateSuccessEventArgs&>(e);
  fw::Log::Info("Update resource '{0}' success.", ne.Name);
  UpdateLengthData* d = Find(ne.Name);
  if (!d) {
    fw::Log::Warning("Update resource '{0}' is invalid.", ne.Name);
    return;
  }
  // Sets the record to its full compressed length, whatever the last change event reported.
  d->Length = ne.CompressedLength;
  RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::ResourceUpdateFailureEventArgs&>(e);
  // With a TotalRetryCount of 3, failures with counts 0 to 2 go on to drop the record below, while
  // count 3 is logged as an error and leaves the record as it is.
  if (ne.RetryCount >= ne.TotalRetryCount) {
    fw::Log::Error(
        "Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.",
        ne.Name, ne.DownloadUri, ne.ErrorMessage, ne.RetryCount);
    return;
  }
  fw::Log::Info(
      "Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.",
      ne.Name, ne.DownloadUri, ne.ErrorMessage, ne.RetryCount);
  auto it = std::find_if(m_UpdateLengthData.begin(), m_UpdateLengthData.end(),
                         [&](const UpdateLengthData& d) { return d.Name == ne.Name; });
  if (it == m_UpdateLengthData.end()) {
    fw::Log::Warning("Update resource '{0}' is invalid.", ne.Name);
    return;
  }
  // Dropping the record takes its bytes out of both sums and lets a new start event for the same
  // name add it afresh instead of taking the duplicate branch.
  m_UpdateLengthData.erase(it);
  RefreshProgress();
}

// Only a result of true sets the flag; after errors OnUpdate never leaves for the preload.
void ProcedureUpdateResources::OnUpdateResourcesComplete(const fw::ResourceGroup&, bool result) {
  if (result) {
    m_UpdateResourcesComplete = true;
    fw::Log::Info("Update resources complete with no errors.");
  } else {
    fw::Log::Error("Update resources complete with errors.");
  }
}

}  // namespace Ombrel
