/*
 * Takes the fixed instant if set, else the system clock, and splits it into local calendar fields.
 */
#include "engine/device/local_clock.h"

#include <ctime>

namespace eng {

int64_t LocalClock::NowUnixSeconds() const {
  return fixed_ ? *fixed_ : int64_t(std::time(nullptr));
}

LocalDateTime LocalClock::Now() const { return FromUnix(NowUnixSeconds()); }

LocalDateTime LocalClock::FromUnix(int64_t unixSeconds) {
  std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm tm{};
  LocalDateTime out;
  out.unixSeconds = unixSeconds;
  // On failure the 1970 defaults stay, beside the requested unixSeconds.
  if (!localtime_r(&t, &tm)) return out;
  // tm counts years from 1900, so 124 means 2024.
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.second = tm.tm_sec;
  out.dayOfWeek = tm.tm_wday;
  out.dayOfYear = tm.tm_yday;
  return out;
}

}  // namespace eng
