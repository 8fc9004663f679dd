/*
 * Forwards a quit request to the one handler the application has set, and counts the requests.
 */
#include "shell/procedures/forms/application_quit.h"

#include "framework/log/log.h"

namespace Ombrel {

namespace {
// A function-local static is constructed on first use, so SetHandler works even during static
// initialization.
std::function<void()>& Handler() {
  static std::function<void()> handler;
  return handler;
}
int& Requests() {
  static int count = 0;
  return count;
}
}  // namespace

void ApplicationQuit::SetHandler(std::function<void()> handler) { Handler() = std::move(handler); }

void ApplicationQuit::Quit() {
  // Counted before the handler runs, so requests without a handler count too.
  ++Requests();
  fw::Log::Info("Quit application.");
  if (Handler())
    Handler()();
  else
    fw::Log::Warning("No quit handler is set; the application keeps running.");
}

int ApplicationQuit::RequestCount() { return Requests(); }

}  // namespace Ombrel
