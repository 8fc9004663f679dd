#pragma once
// Quitting the application from game code (the agreement form's Cancel). The app sets the
// handler that ends its frame loop; without one the request is only logged.
#include <functional>

namespace Ombrel {

class ApplicationQuit {
 public:
  static void SetHandler(std::function<void()> handler);
  static void Quit();
  // How often Quit was asked for in this run (tests and the probe read it).
  static int RequestCount();
};

}  // namespace Ombrel
