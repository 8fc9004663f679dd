#pragma once
// Calendar steps in the device's time zone, from the C library's local time (the time zone is the
// process's TZ; after changing TZ call tzset()). Instants are Unix seconds.
#include <cstdint>

namespace Ombrel {

class LocalCalendar {
 public:
  // Local midnight that starts the day daysAhead days after the local day of t (0: t's own day).
  static int64_t Midnight(int64_t t, int daysAhead = 0);
  // Local midnight that starts the Monday of t's week (weeks counted from Monday).
  static int64_t MondayMidnight(int64_t t);
  // Local midnight that starts the Sunday of t's Sunday-to-Saturday week.
  static int64_t SundayMidnight(int64_t t);
  // Local 23:59:59 of t's day.
  static int64_t EndOfDay(int64_t t);
  // Weekday of t's local day, Sunday being 0.
  static int Weekday(int64_t t);
  // The local offset from UTC at t, in seconds (19800 for UTC+05:30).
  static int64_t UtcOffsetSeconds(int64_t t);
};

}  // namespace Ombrel
