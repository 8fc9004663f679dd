/*
 * Requests the version information on entry and waits for the web request events. A successful
 * answer is parsed, sets the update address and decides whether the version list is out of date;
 * OnUpdate then moves to the list download or the resource check. The handlers only set fields,
 * and the state change itself is left to OnUpdate. The subscriptions made on entry are undone on
 * leaving.
 */
#include "shell/procedures/update/procedure_check_version.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/device/url_opener.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/log/log.h"
#include "framework/resource/resource_component.h"
#include "framework/webrequest/web_request_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/update/platform_path.h"

namespace Ombrel {

std::optional<std::string> ProcedureCheckVersion::GetPlatformPath() {
  std::optional<std::string> path = PlatformPathFor(BuildPlatformName());
  if (!path) fw::Log::Error("Platform '{0}' is not supported.", BuildPlatformName());
  return path;
}

void ProcedureCheckVersion::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  // Results of an earlier stay are cleared first, or OnUpdate would act on them before the new
  // answer arrives.
  m_CheckVersionComplete = false;
  m_NeedUpdateVersion = false;
  m_VersionInfo.reset();
  GameEntry::Event->Subscribe(fw::WebRequestSuccessEventArgs::EventId,
                              fw::EventHandler(this, &ProcedureCheckVersion::OnWebRequestSuccess));
  GameEntry::Event->Subscribe(fw::WebRequestFailureEventArgs::EventId,
                              fw::EventHandler(this, &ProcedureCheckVersion::OnWebRequestFailure));

  // An unknown platform or missing build information leaves the start-up waiting here, logged.
  std::optional<std::string> platform = GetPlatformPath();
  if (!platform) return;
  const std::optional<BuildInfo>& info = GameEntry::BuiltinData->GetBuildInfo();
  if (!info || info->CheckVersionUrl.empty()) {
    fw::Log::Error("The build information has no version check address.");
    return;
  }
  // The address is a format pattern filled with the platform name, "Linux" on a Linux build.
  // Passing this as user data lets the handlers recognise their own request.
  GameEntry::WebRequest->AddWebRequest(fw::Log::Format(info->CheckVersionUrl, *platform), this);
}

void ProcedureCheckVersion::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                                     float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (!m_CheckVersionComplete) return;
  if (m_NeedUpdateVersion) {
    // m_VersionInfo holds a value here, since the complete flag is set only after a successful
    // parse. ProcedureUpdateVersion reads these four values under the same keys, so a key must
    // change in both places.
    owner.SetData<int>("VersionListLength", m_VersionInfo->VersionListLength);
    owner.SetData<int>("VersionListHashCode", m_VersionInfo->VersionListHashCode);
    owner.SetData<int>("VersionListZipLength", m_VersionInfo->VersionListZipLength);
    owner.SetData<int>("VersionListZipHashCode", m_VersionInfo->VersionListZipHashCode);
    owner.ChangeState("Ombrel.ProcedureUpdateVersion");
  } else {
    owner.ChangeState("Ombrel.ProcedureCheckResources");
  }
}

void ProcedureCheckVersion::OnLeave(fw::ProcedureOwner& owner, bool isShutdown) {
  fw::ProcedureBase::OnLeave(owner, isShutdown);
  // The event component can be null by the time the procedure is left, and then there is nothing
  // to unsubscribe from.
  if (!GameEntry::Event) return;
  GameEntry::Event->Unsubscribe(
      fw::WebRequestSuccessEventArgs::EventId,
      fw::EventHandler(this, &ProcedureCheckVersion::OnWebRequestSuccess));
  GameEntry::Event->Unsubscribe(
      fw::WebRequestFailureEventArgs::EventId,
      fw::EventHandler(this, &ProcedureCheckVersion::OnWebRequestFailure));
}

void ProcedureCheckVersion::OnWebRequestSuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::WebRequestSuccessEventArgs&>(e);
  // The event reaches subscribers for requests of other senders too; those carry different user
  // data and are ignored.
  if (ne.UserData != this) return;
  std::string text(ne.WebResponseBytes.begin(), ne.WebResponseBytes.end());
  m_VersionInfo = VersionInfo::Parse(text);
  // An unreadable answer leaves the complete flag false, so the procedure stays here.
  if (!m_VersionInfo) {
    fw::Log::Error("Parse VersionInfo failure.");
    return;
  }
  const std::optional<BuildInfo>& build = GameEntry::BuiltinData->GetBuildInfo();
  // Without build information the local version is logged as an empty string and 0.
  fw::Log::Info("Latest game version is '{0} ({1})', local game version is '{2} ({3})'.",
                m_VersionInfo->LatestGameVersion, m_VersionInfo->InternalGameVersion,
                build ? build->GameVersion : std::string(), build ? build->InternalGameVersion : 0);
  std::string prefix = m_VersionInfo->UpdatePrefixUri;
  // Works on a copy, so m_VersionInfo keeps the address as received; "a\b" is passed on as "a/b".
  std::replace(prefix.begin(), prefix.end(), '\\', '/');
  GameEntry::Resource->SetUpdatePrefixUri(prefix);
  m_CheckVersionComplete = true;
  // The update address is set before this point, ahead of any download the following procedures
  // start.
  m_NeedUpdateVersion =
      GameEntry::Resource->CheckVersionList(m_VersionInfo->InternalResourceVersion) ==
      fw::CheckVersionListResult::NeedUpdate;
}

void ProcedureCheckVersion::OnWebRequestFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::WebRequestFailureEventArgs&>(e);
  if (ne.UserData != this) return;
  // Only logs: the complete flag stays false and OnUpdate goes on waiting.
  fw::Log::Warning("Check version failure, error message is '{0}'.", ne.ErrorMessage);
}

void ProcedureCheckVersion::GotoUpdateApp() {
  const std::optional<BuildInfo>& build = GameEntry::BuiltinData->GetBuildInfo();
  if (!build || build->AndroidAppUrl.empty()) return;
  if (eng::UrlOpener* opener = GameEntry::BuiltinData->world().Service<eng::UrlOpener>())
    opener->Open(build->AndroidAppUrl);
}

}  // namespace Ombrel
