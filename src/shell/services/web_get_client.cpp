#include "shell/services/web_get_client.h"

namespace Ombrel {

namespace {
WebGetClient*& CurrentClient() {
  static WebGetClient* client = nullptr;
  return client;
}
}  // namespace

WebGetClient* WebGetClient::Current() { return CurrentClient(); }

void WebGetClient::SetCurrent(WebGetClient* client) { CurrentClient() = client; }

}  // namespace Ombrel
