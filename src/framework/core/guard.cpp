/*
 * Logs an exception caught around a callback as an error, with its context.
 */
#include "framework/core/guard.h"

namespace fw {

void LogGuardedException(std::string_view context, const char* what) {
  Log::Error("{0} raised an exception: {1}", context, what);
}

}  // namespace fw
