#pragma once
// Where a frame's real elapsed time comes from: the steady clock in a window, a virtual clock
// advanced by hand in tests and headless runs.
#include <chrono>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double NowSeconds() = 0;
};

class SteadyClock final : public Clock {
 public:
  double NowSeconds() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

class VirtualClock final : public Clock {
 public:
  double NowSeconds() override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_ = 0;
};

}  // namespace eng
