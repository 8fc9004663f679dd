#pragma once
// WebGetClient over the framework's web requests: the reply comes through the framework's
// success and failure events at a later frame's event update.
#include <map>

#include "framework/event/event_handler.h"
#include "framework/event/game_event_args.h"
#include "shell/services/web_get_client.h"

namespace Ombrel {

class FrameworkWebGetClient final : public WebGetClient {
 public:
  FrameworkWebGetClient() = default;
  FrameworkWebGetClient(const FrameworkWebGetClient&) = delete;
  FrameworkWebGetClient& operator=(const FrameworkWebGetClient&) = delete;
  ~FrameworkWebGetClient() override;

  void Get(const std::string& url, Done done) override;

 private:
  void Subscribe();
  void OnSuccess(void* sender, fw::GameEventArgs& e);
  void OnFailure(void* sender, fw::GameEventArgs& e);
  void Finish(int serialId, const WebGetResult& result);

  std::map<int, Done> pending_;
};

}  // namespace Ombrel
