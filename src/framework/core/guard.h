#pragma once
// Runs a callback, hook or handler so that what it throws is logged and the caller goes on:
//   fw::Guard("Procedure 'Ombrel.ProcedureLaunch' OnEnter", [&] { procedure->OnEnter(owner); });
// Returns false when the callback threw.
#include <string_view>
#include <utility>

#include "engine/core/guarded.h"
#include "framework/log/log.h"

namespace fw {

void LogGuardedException(std::string_view context, const char* what);

template <class F>
bool Guard(std::string_view context, F&& callback) {
  return eng::Guarded(std::forward<F>(callback),
                      [&](const char* what) { LogGuardedException(context, what); });
}

// The same with the context made only when the callback threw (for hot paths: state updates).
template <class ContextFn, class F>
bool GuardLazy(ContextFn&& context, F&& callback) {
  return eng::Guarded(std::forward<F>(callback),
                      [&](const char* what) { LogGuardedException(context(), what); });
}

}  // namespace fw
