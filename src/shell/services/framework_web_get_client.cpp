/*
 * Turns the framework's web request events into one callback for each GET. Get files the callback
 * under the request's serial number; the success or failure event looks it up by that number, and
 * Finish removes and calls it.
 */
#include "shell/services/framework_web_get_client.h"

#include "framework/core/framework_module.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/webrequest/web_request_manager.h"

namespace Ombrel {

FrameworkWebGetClient::~FrameworkWebGetClient() {
  // TryGet allows for modules that are already gone when the client is destroyed. Requests still
  // pending are withdrawn and their callbacks are not called.
  if (auto* requests = fw::ModuleRegistry::TryGet<fw::WebRequestManager>())
    for (auto& [serial, done] : pending_) requests->RemoveWebRequest(serial);
  if (auto* events = fw::ModuleRegistry::TryGet<fw::EventPool>()) {
    fw::EventHandler success(this, &FrameworkWebGetClient::OnSuccess);
    fw::EventHandler failure(this, &FrameworkWebGetClient::OnFailure);
    // Checked first because a client that never made a request has no subscription, nor does one
    // whose event pool was replaced.
    if (events->Check(fw::WebRequestSuccessEventArgs::EventId, success))
      events->Unsubscribe(fw::WebRequestSuccessEventArgs::EventId, success);
    if (events->Check(fw::WebRequestFailureEventArgs::EventId, failure))
      events->Unsubscribe(fw::WebRequestFailureEventArgs::EventId, failure);
  }
}

// Subscribes to the current event pool (a framework restart brings a fresh one).
void FrameworkWebGetClient::Subscribe() {
  auto& events = fw::ModuleRegistry::Get<fw::EventPool>();
  fw::EventHandler success(this, &FrameworkWebGetClient::OnSuccess);
  fw::EventHandler failure(this, &FrameworkWebGetClient::OnFailure);
  // Get comes through here every time; the check keeps a second request from subscribing the
  // handler twice.
  if (!events.Check(fw::WebRequestSuccessEventArgs::EventId, success))
    events.Subscribe(fw::WebRequestSuccessEventArgs::EventId, success);
  if (!events.Check(fw::WebRequestFailureEventArgs::EventId, failure))
    events.Subscribe(fw::WebRequestFailureEventArgs::EventId, failure);
}

void FrameworkWebGetClient::Get(const std::string& url, Done done) {
  Subscribe();
  int serial = fw::ModuleRegistry::Get<fw::WebRequestManager>().AddWebRequest(url, this);
  pending_[serial] = std::move(done);
}

void FrameworkWebGetClient::OnSuccess(void*, fw::GameEventArgs& e) {
  auto& s = static_cast<fw::WebRequestSuccessEventArgs&>(e);
  // Skips events of requests that were added with other user data.
  if (s.UserData != this) return;
  Finish(s.SerialId, {true, std::string(s.WebResponseBytes.begin(), s.WebResponseBytes.end()), ""});
}

void FrameworkWebGetClient::OnFailure(void*, fw::GameEventArgs& e) {
  auto& f = static_cast<fw::WebRequestFailureEventArgs&>(e);
  if (f.UserData != this) return;
  Finish(f.SerialId, {false, "", f.ErrorMessage});
}

void FrameworkWebGetClient::Finish(int serialId, const WebGetResult& result) {
  auto it = pending_.find(serialId);
  if (it == pending_.end()) return;
  // The callback is moved out and its entry erased before the call, so it can start another Get,
  // which changes pending_, without disturbing this lookup.
  Done done = std::move(it->second);
  pending_.erase(it);
  if (done) done(result);
}

}  // namespace Ombrel
