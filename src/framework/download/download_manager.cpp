/*
 * Turns replies of the web request manager into files on disk or into callbacks. AddDownload and
 * Fetch both start a web request and store a task under its id; OnSuccess and OnFailure later look
 * the task up, remove it and finish it. A task with a done callback hands over its result there,
 * while the others report through fired events. Shutdown drops the tasks and the subscriptions.
 */
#include "framework/download/download_manager.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/field_reader.h"
#include "engine/templates/template_fields.h"
#include "framework/download/download_events.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/file/file_io.h"
#include "framework/resource/resource_manager.h"
#include "framework/webrequest/web_request_manager.h"

namespace fw {

DownloadManager::~DownloadManager() = default;

// Subscribing on first use means the event pool is not needed until something is downloaded; the
// flag keeps each handler from being added twice.
void DownloadManager::EnsureSubscribed() {
  if (subscribed_) return;
  auto& events = ModuleRegistry::Get<EventPool>();
  events.Subscribe(WebRequestSuccessEventArgs::EventId,
                   EventHandler(this, &DownloadManager::OnSuccess));
  events.Subscribe(WebRequestFailureEventArgs::EventId,
                   EventHandler(this, &DownloadManager::OnFailure));
  subscribed_ = true;
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri,
                                 void* userData) {
  EnsureSubscribed();
  int serialId = ++serial_;
  // Passing this as the request's user data lets the reply handlers tell their own requests from
  // those of other callers.
  int request = ModuleRegistry::Get<WebRequestManager>().AddWebRequest(downloadUri, this);
  // Two ids are in play: callers hold serialId, while the map key is the web request's id. If the
  // first download gets request 7, tasks_[7] holds serialId 1.
  tasks_[request] = Task{serialId, downloadPath, downloadUri, userData, nullptr};
  return serialId;
}

// Keeps serialId 0, which RemoveDownload and RemoveAllDownloads skip, so fetches can't be
// cancelled through them. The progress callback is not used.
void DownloadManager::Fetch(const std::string& uri, Progress, Done done) {
  EnsureSubscribed();
  int request = ModuleRegistry::Get<WebRequestManager>().AddWebRequest(uri, this);
  tasks_[request] = Task{0, {}, uri, nullptr, std::move(done)};
}

bool DownloadManager::RemoveDownload(int serialId) {
  for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
    if (it->second.serialId == serialId && serialId != 0) {
      ModuleRegistry::Get<WebRequestManager>().RemoveWebRequest(it->first);
      tasks_.erase(it);
      return true;
    }
  return false;
}

void DownloadManager::RemoveAllDownloads() {
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    if (it->second.serialId != 0) {
      ModuleRegistry::Get<WebRequestManager>().RemoveWebRequest(it->first);
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
}

void DownloadManager::OnSuccess(void* sender, GameEventArgs& e) {
  auto& reply = static_cast<WebRequestSuccessEventArgs&>(e);
  if (reply.UserData != this) return;
  auto it = tasks_.find(reply.SerialId);
  // A reply whose task was removed in the meantime ends here without an event.
  if (it == tasks_.end()) return;
  // The task is moved out and erased before anything else runs, so a done callback may start new
  // fetches or remove downloads without disturbing the entry in use.
  Task task = std::move(it->second);
  tasks_.erase(it);
  std::string bytes(reply.WebResponseBytes.begin(), reply.WebResponseBytes.end());
  if (task.done) return task.done(true, std::move(bytes), {});
  std::string error;
  auto& events = ModuleRegistry::Get<EventPool>();
  // A reply that arrived but can't be written to disk counts as a failed download, with the write
  // error as its message.
  if (FileIO::WriteAtomically(task.path, bytes, &error))
    events.Fire(this, DownloadSuccessEventArgs::Create(task.serialId, task.path, task.uri,
                                                       int64_t(bytes.size()), task.userData));
  else
    events.Fire(this, DownloadFailureEventArgs::Create(task.serialId, task.path, task.uri, error,
                                                       task.userData));
}

void DownloadManager::OnFailure(void* sender, GameEventArgs& e) {
  auto& reply = static_cast<WebRequestFailureEventArgs&>(e);
  if (reply.UserData != this) return;
  auto it = tasks_.find(reply.SerialId);
  if (it == tasks_.end()) return;
  Task task = std::move(it->second);
  tasks_.erase(it);
  if (task.done) return task.done(false, {}, reply.ErrorMessage);
  ModuleRegistry::Get<EventPool>().Fire(
      this, DownloadFailureEventArgs::Create(task.serialId, task.path, task.uri, reply.ErrorMessage,
                                             task.userData));
}

void DownloadManager::Shutdown() {
  // Pending done callbacks are discarded here without being called.
  tasks_.clear();
  if (subscribed_)
    if (auto* events = ModuleRegistry::TryGet<EventPool>()) {  // it may have shut down first
      EventHandler success(this, &DownloadManager::OnSuccess),
          failure(this, &DownloadManager::OnFailure);
      // Checked first so that only a handler that is still registered gets unsubscribed.
      if (events->Check(WebRequestSuccessEventArgs::EventId, success))
        events->Unsubscribe(WebRequestSuccessEventArgs::EventId, success);
      if (events->Check(WebRequestFailureEventArgs::EventId, failure))
        events->Unsubscribe(WebRequestFailureEventArgs::EventId, failure);
    }
  subscribed_ = false;
}

void DownloadComponent::Awake() {
  auto& resources = ModuleRegistry::Get<ResourceManager>();
  // A fetcher that is already set is kept, so an app that wants its own has to set it before this
  // runs or replace it afterwards.
  if (!resources.fetcher()) resources.SetFetcher(&Manager());
}

}  // namespace fw

namespace fw {

void RegisterDownloadComponentType() {
  eng::ComponentRegistry::Register(
      "DownloadComponent", [](eng::GameObject& o, eng::FieldReader& read) -> eng::Component* {
        return o.AddComponent<DownloadComponent>();
      });
}

}  // namespace fw
