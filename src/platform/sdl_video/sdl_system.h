#pragma once
// Starts and stops SDL and its image and font libraries for the life of the program. Headless
// runs select SDL's dummy video and audio drivers before SDL starts, so no display is needed.
#include <string>

namespace plat {

class SdlSystem {
 public:
  // Throws std::runtime_error with SDL's message when SDL can not start.
  explicit SdlSystem(bool headless);
  ~SdlSystem();
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  bool headless() const { return headless_; }
  // The per-user data folder (created when missing); empty when SDL can not give one.
  static std::string PrefPath();

 private:
  bool headless_;
};

}  // namespace plat
