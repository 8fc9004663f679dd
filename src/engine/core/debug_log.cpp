/*
 * Passes each message to one process-wide sink, or prints it to stderr while none is set.
 */
#include "engine/core/debug_log.h"

#include <cstdio>
#include <string>

namespace eng {
namespace {
// The local static is built on first use, so logging during static initialisation finds it ready.
DebugLog::Sink& CurrentSink() {
  static DebugLog::Sink sink;
  return sink;
}
}  // namespace

const char* LogLevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Fatal:
      return "fatal";
  }
  return "?";
}

// An empty sink restores the stderr output.
void DebugLog::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void DebugLog::Write(LogLevel level, std::string_view message) {
  if (auto& sink = CurrentSink()) {
    sink(level, message);
    return;
  }
  // A string_view need not be null-terminated, hence the explicit length, which printf takes as an
  // int.
  std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
               message.data());
}

}  // namespace eng
