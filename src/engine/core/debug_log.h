#pragma once
// The engine's debug log. The framework routes it into the game log; by default it goes to stderr.
#include <functional>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error, Fatal };
// "debug", "info", ...: the word both logs print in front of a line.
const char* LogLevelName(LogLevel level);

class DebugLog {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;
  static void SetSink(Sink sink);
  static void Write(LogLevel level, std::string_view message);
  static void Log(std::string_view m) { Write(LogLevel::Debug, m); }
  static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
  static void Error(std::string_view m) { Write(LogLevel::Error, m); }
};

}  // namespace eng
