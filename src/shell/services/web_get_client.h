#pragma once
// Sends an HTTP GET without blocking the frame. The reply arrives on the main thread on a later
// frame; a failed connection, a timeout or a status outside 2xx is a failure.
#include <functional>
#include <string>

namespace Ombrel {

struct WebGetResult {
  bool success = false;
  std::string text;   // the downloaded body
  std::string error;  // what went wrong, when !success
};

class WebGetClient {
 public:
  using Done = std::function<void(const WebGetResult&)>;
  virtual ~WebGetClient() = default;
  virtual void Get(const std::string& url, Done done) = 0;

  // The client that NetUtility sends through: the framework's web requests unless another is set
  // (nullptr restores them).
  static WebGetClient* Current();
  static void SetCurrent(WebGetClient* client);
};

}  // namespace Ombrel
