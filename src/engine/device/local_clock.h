#pragma once
// Calendar date and time in the device's time zone. Tests and headless runs fix the instant.
#include <cstdint>
#include <optional>

namespace eng {

struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;
  int dayOfWeek = 4;  // 0 = Sunday
  int dayOfYear = 0;  // 0..365
  int64_t unixSeconds = 0;
};

class LocalClock {
 public:
  // The current local time, or the fixed instant when one is set.
  LocalDateTime Now() const;
  int64_t NowUnixSeconds() const;
  void SetFixed(int64_t unixSeconds) { fixed_ = unixSeconds; }
  void ClearFixed() { fixed_.reset(); }
  // Local calendar fields of a Unix time (localtime_r).
  static LocalDateTime FromUnix(int64_t unixSeconds);

 private:
  std::optional<int64_t> fixed_;
};

}  // namespace eng
