#include "shell/services/web_get_client.h"

#include "shell/services/framework_web_get_client.h"

namespace Ombrel {

namespace {
WebGetClient*& OverrideClient() {
  static WebGetClient* client = nullptr;
  return client;
}
}  // namespace

WebGetClient* WebGetClient::Current() {
  if (WebGetClient* client = OverrideClient()) return client;
  // Never destroyed: it must outlive the framework modules it unsubscribes from at exit.
  static FrameworkWebGetClient* framework = new FrameworkWebGetClient();
  return framework;
}

void WebGetClient::SetCurrent(WebGetClient* client) { OverrideClient() = client; }

}  // namespace Ombrel
