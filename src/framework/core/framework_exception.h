#pragma once
// The framework's own error: raised for misuse (an invalid argument, a missing pool or state).
#include <stdexcept>
#include <string>

#include "framework/log/log.h"

namespace fw {

class FrameworkException : public std::runtime_error {
 public:
  explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
  template <class... Args>
  FrameworkException(std::string_view format, Args&&... args)
      : std::runtime_error(Log::Format(format, std::forward<Args>(args)...)) {}
};

}  // namespace fw
