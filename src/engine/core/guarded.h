#pragma once
// The one guard of the game: runs a callback so that what it throws goes to `report` (with the
// exception's text) and the caller goes on. Component hooks, framework callbacks and item hooks
// are all guarded through it; each says only how it logs.
#include <exception>
#include <utility>

namespace eng {

template <class F, class Report>
bool Guarded(F&& callback, Report&& report) {
  try {
    std::forward<F>(callback)();
    return true;
  } catch (const std::exception& e) {
    report(e.what());
  } catch (...) {
    report("unknown exception");
  }
  return false;
}

}  // namespace eng
