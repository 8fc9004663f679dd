#pragma once
// The event-log client: sends GET requests and logs the service's reply.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "shell/services/scene_instance.h"
#include "shell/services/vantor_request_data.h"

class NetUtility : public eng::Component, public Ombrel::SceneInstance<NetUtility> {
 public:
  std::string_view TypeName() const override { return "NetUtility"; }

  // Sends a GET of url; the reply is logged on a later frame unless this component is gone.
  void Get(const std::string& url);
  // Sends a GET of url and logs the outcome to the debug log: the service's code and message,
  // or the failure. Nothing is sent while the event-log endpoint is not configured.
  static void HttpGet(const std::string& url);
  // A record of the event with this device's values; it is not sent.
  VantorRequestData VantorEvent(const std::string& accid, const std::string& type,
                                const std::string& subactid, const std::string& actid);

 protected:
  void Awake() override { Claim(this); }
  void OnDestroy() override { Release(this); }

 private:
  static void Send(const std::string& url, std::weak_ptr<char> owner, bool hasOwner);
};
