#pragma once
// Runs a callback, hook or handler so that what it throws is logged and the caller goes on:
//   fw::Guard("Procedure 'Ombrel.ProcedureLaunch' OnEnter", [&] { procedure->OnEnter(owner); });
// Returns false when the callback threw.
#include <exception>
#include <string_view>
#include <utility>

#include "framework/log/log.h"

namespace fw {

void LogGuardedException(std::string_view context, const char* what);

template <class F>
bool Guard(std::string_view context, F&& callback) {
  try {
    std::forward<F>(callback)();
    return true;
  } catch (const std::exception& e) {
    LogGuardedException(context, e.what());
  } catch (...) {
    LogGuardedException(context, "unknown exception");
  }
  return false;
}

// The same with the context made only when the callback threw (for hot paths: state updates).
template <class ContextFn, class F>
bool GuardLazy(ContextFn&& context, F&& callback) {
  try {
    std::forward<F>(callback)();
    return true;
  } catch (const std::exception& e) {
    LogGuardedException(context(), e.what());
  } catch (...) {
    LogGuardedException(context(), "unknown exception");
  }
  return false;
}

}  // namespace fw
