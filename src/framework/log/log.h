#pragma once
// The game log. Messages use "{0}"-style formats, filled through fmt:
//   fw::Log::Warning("Can not load UI form '{0}' from data table.", id);
// A format that does not match its arguments is logged as it stands with a note, never thrown.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };
const char* LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... Args>
  static void Debug(std::string_view format, Args&&... args) {
    Emit(LogLevel::Debug, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Info(std::string_view format, Args&&... args) {
    Emit(LogLevel::Info, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Warning(std::string_view format, Args&&... args) {
    Emit(LogLevel::Warning, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Error(std::string_view format, Args&&... args) {
    Emit(LogLevel::Error, format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Fatal(std::string_view format, Args&&... args) {
    Emit(LogLevel::Fatal, format, std::forward<Args>(args)...);
  }

  // Fills a "{0}" format; on a mismatch gives the format itself followed by a note.
  template <class... Args>
  static std::string Format(std::string_view format, Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(format);
    } else {
      try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()),
                            fmt::make_format_args(args...));
      } catch (const fmt::format_error& e) {
        return std::string(format) + " [bad log format: " + e.what() + "]";
      }
    }
  }

  static void Write(LogLevel level, std::string_view message);
  // Output sinks (stderr by default; a file in the probe; a capture in tests). Returns an id.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  static void SetStderrEnabled(bool enabled);
  static void SetMinimumLevel(LogLevel level);
  // Lines written at each level since start (the probe reports them).
  static size_t CountAt(LogLevel level);

 private:
  template <class... Args>
  static void Emit(LogLevel level, std::string_view format, Args&&... args) {
    Write(level, Format(format, std::forward<Args>(args)...));
  }
};

// Captures log lines for the life of a test scope.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(LogLevel level, std::string_view text) const;
  size_t Count(LogLevel level, std::string_view text) const;
  size_t CountAt(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  int sinkId_;
  std::vector<Line> lines_;
};

}  // namespace fw
