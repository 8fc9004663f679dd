/*
 * Counts log messages by level and passes them to stderr and the registered sinks. The settings,
 * sinks and counts sit in one LogState shared by the static Log methods. The first Write or
 * AddSink also routes the engine's debug log into Write, so both streams meet the same filter.
 * LogCapture is a sink that stores lines for as long as the object lives.
 */
#include "framework/log/log.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/core/debug_log.h"

namespace fw {
namespace {
struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool toStderr = true;
  LogLevel minimum = LogLevel::Debug;
  std::array<size_t, 5> counts{};
  bool engineHooked = false;
};
LogState& State() {
  // Built on first use, so logging works even during static initialisation.
  static LogState s;
  return s;
}
void HookEngineLog() {
  auto& s = State();
  if (s.engineHooked) return;
  s.engineHooked = true;
  // The cast needs both LogLevel enumerations to use the same numbers, as does LogLevelName.
  eng::DebugLog::SetSink(
      [](eng::LogLevel l, std::string_view m) { Log::Write(static_cast<LogLevel>(l), m); });
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  return eng::LogLevelName(static_cast<eng::LogLevel>(level));
}

void Log::Write(LogLevel level, std::string_view message) {
  HookEngineLog();
  auto& s = State();
  // Counted before the level test, so CountAt includes messages that are then filtered out.
  ++s.counts[static_cast<size_t>(level)];
  if (level < s.minimum) return;
  if (s.toStderr)
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(message.size()),
                 message.data());
  // Copy: a sink may add or remove sinks.
  auto sinks = s.sinks;
  for (auto& [id, sink] : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  HookEngineLog();
  auto& s = State();
  s.sinks.emplace_back(s.nextId, std::move(sink));
  // Ids only grow, so a removed sink's id is not handed out again.
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it)
    if (it->first == id) {
      sinks.erase(it);
      return;
    }
}

void Log::SetStderrEnabled(bool enabled) { State().toStderr = enabled; }
void Log::SetMinimumLevel(LogLevel level) { State().minimum = level; }
size_t Log::CountAt(LogLevel level) { return State().counts[static_cast<size_t>(level)]; }

// The sink holds this, so the object must stay at its address until the destructor removes the
// sink.
LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogLevel l, std::string_view m) {
        lines_.push_back({l, std::string(m)});
      })) {}
LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return Count(level, text) > 0;
}

size_t LogCapture::Count(LogLevel level, std::string_view text) const {
  size_t n = 0;
  for (auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) ++n;
  return n;
}

size_t LogCapture::CountAt(LogLevel level) const {
  size_t n = 0;
  for (auto& l : lines_)
    if (l.level == level) ++n;
  return n;
}

}  // namespace fw
