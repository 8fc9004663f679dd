/*
 * Splits an instant into local calendar fields, shifts the day and sets the clock there, then
 * converts back. Stepping by fields rather than by 86400 seconds keeps results right across days
 * of 23 or 25 hours.
 */
#include "base/util/local_calendar.h"

#include <ctime>

namespace Ombrel {

namespace {

std::tm Local(int64_t t) {
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return tm;
}

// mktime normalises the day overflow and finds the offset in force at the new date.
int64_t LocalAt(std::tm tm, int dayShift, int hour, int minute, int second) {
  tm.tm_mday += dayShift;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm));
}

}  // namespace

int64_t LocalCalendar::Midnight(int64_t t, int daysAhead) {
  return LocalAt(Local(t), daysAhead, 0, 0, 0);
}

int64_t LocalCalendar::MondayMidnight(int64_t t) {
  std::tm tm = Local(t);
  // Days back to Monday: Monday (1) gives 0, Wednesday (3) gives 2 and Sunday (0) gives 6.
  return LocalAt(tm, -((tm.tm_wday + 6) % 7), 0, 0, 0);
}

int64_t LocalCalendar::SundayMidnight(int64_t t) {
  std::tm tm = Local(t);
  return LocalAt(tm, -tm.tm_wday, 0, 0, 0);
}

int64_t LocalCalendar::EndOfDay(int64_t t) { return LocalAt(Local(t), 0, 23, 59, 59); }

int LocalCalendar::Weekday(int64_t t) { return Local(t).tm_wday; }

int64_t LocalCalendar::UtcOffsetSeconds(int64_t t) { return Local(t).tm_gmtoff; }

}  // namespace Ombrel
