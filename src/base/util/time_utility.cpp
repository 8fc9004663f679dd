/*
 * Turns clock readings into Unix seconds, tests them against local days and weeks, and writes
 * durations as countdown texts. The day and week functions read the clock through
 * GetCurrentTimeStamp or system_clock and leave the local calendar arithmetic to LocalCalendar.
 * The text functions share Split and differ only in which components they print. The one shared
 * state is local2NetDeltaTicks, a plain static without a lock, which GetNetDataTime adds to the
 * time it is given.
 */
#include "base/util/time_utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/util/local_calendar.h"

namespace Ombrel {

// While this is 0, GetNetNow equals the system clock.
int64_t TimeUtility::local2NetDeltaTicks = 0;

namespace {

using std::chrono::system_clock;

// Whole-number components of a duration, truncated toward zero as the duration's own are.
struct Components {
  // totalDays is unbounded, while the other three are remainders within the next larger unit.
  int64_t totalDays, hours, minutes, seconds;
};

// 90061 s splits into 1 day, 1 hour, 1 minute and 1 second: 90061 / 3600 is 25, and 25 % 24 leaves
// 1. A negative duration gives components that are all zero or negative.
Components Split(double seconds) {
  int64_t whole = 0;
  // NaN and infinities stay at 0. The clamp keeps huge values inside int64_t, since casting a
  // double outside that range is undefined.
  if (std::isfinite(seconds))
    whole = static_cast<int64_t>(std::clamp(std::trunc(seconds), -9.2e18, 9.2e18));
  return {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
}

// Patterns "hh", "mm", "ss" write the components' magnitudes in two digits.
std::string TwoDigits(int64_t value) { return fmt::format("{:02}", std::llabs(value)); }

// The target is in whole seconds but now keeps its fraction, so the result is exact to the
// millisecond; it is negative once the target has passed.
TimeUtility::TimeSpan Until(int64_t target, system_clock::time_point now) {
  return std::chrono::duration_cast<TimeUtility::TimeSpan>(system_clock::from_time_t(target) - now);
}

}  // namespace

int64_t TimeUtility::GetCurrentTimeStamp() {
  return ConvertDateTimeToTimestamp(system_clock::now());
}

// Unix time counts from the same instant in every time zone, so there is no separate local value.
int64_t TimeUtility::GetCurrentLocalTimeStamp() { return GetCurrentTimeStamp(); }

int64_t TimeUtility::GetCurrentTimeStampForLocalDate(bool firstDay) {
  int64_t now = GetCurrentTimeStamp();
  return firstDay ? LocalCalendar::MondayMidnight(now) : LocalCalendar::Midnight(now);
}

// Today's midnight, the same as GetCurrentTimeStampForLocalDate(false), not the first day of a
// week or month.
int64_t TimeUtility::GetCurrentTimeStampForLocalFirstDate() {
  return LocalCalendar::Midnight(GetCurrentTimeStamp());
}

int64_t TimeUtility::ConvertDateTimeToTimestamp(DateTime dateTime) {
  return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::vector<std::chrono::year_month_day> TimeUtility::ConvertTimeStampListToUniqueDateList(
    const std::vector<int64_t>& timestamps) {
  std::vector<std::chrono::year_month_day> dates;
  for (int64_t t : timestamps) {
    std::chrono::sys_seconds instant{std::chrono::seconds(t)};
    // floor, unlike a truncating cast, puts times before 1970 on the right day: -1 falls on
    // 1969-12-31, not 1970-01-01.
    std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(instant)};
    // The linear search keeps the order of first appearance; its cost grows with the number of
    // distinct dates.
    if (std::find(dates.begin(), dates.end(), date) == dates.end()) dates.push_back(date);
  }
  return dates;
}

bool TimeUtility::CheckWithinToday(int64_t timeStamp) {
  int64_t now = GetCurrentTimeStamp();
  // The upper bound is exclusive, so the next midnight already counts as tomorrow. Both bounds
  // come from one clock reading and thus from the same day.
  return timeStamp >= LocalCalendar::Midnight(now) && timeStamp < LocalCalendar::Midnight(now, 1);
}

bool TimeUtility::CheckWithinThisWeek(int64_t timeStamp) {
  int64_t weekStart = LocalCalendar::SundayMidnight(GetCurrentTimeStamp());
  // The end is a calendar midnight rather than weekStart plus 604800 s, because a week with a
  // clock change has a different length.
  return timeStamp >= weekStart && timeStamp < LocalCalendar::Midnight(weekStart, 7);
}

TimeUtility::TimeSpan TimeUtility::CalRemainTimeForPeriod(int period) {
  // One reading serves both the calendar day and the subtraction, so the two cannot fall on
  // different sides of midnight.
  system_clock::time_point now = system_clock::now();
  int64_t t = ConvertDateTimeToTimestamp(now);
  if (period == 1) return Until(LocalCalendar::Midnight(t, 1), now);
  // Counting Sunday as 0, a Wednesday (3) looks 4 days ahead, and a Sunday looks 7 days ahead
  // rather than at its own midnight.
  if (period == 7) return Until(LocalCalendar::Midnight(t, 7 - LocalCalendar::Weekday(t)), now);
  throw std::invalid_argument("不支持的周期参数");
}

std::string TimeUtility::ChangeSecondsToDHMS(double seconds) {
  Components c = Split(seconds);
  return fmt::format("{0}D : {1}H : {2}M : {3}S", c.totalDays, c.hours, c.minutes, c.seconds);
}

// Hours and days are left out: 3661 s gives "1M : 1S".
std::string TimeUtility::ChangeSecondsToMS(double seconds) {
  Components c = Split(seconds);
  if (c.minutes == 0) return fmt::format("{0}S", c.seconds);
  return fmt::format("{0}M : {1}S", c.minutes, c.seconds);
}

// Shows the largest unit in use and the one below it, even when that is zero: 3600 s gives
// "1H:0M".
std::string TimeUtility::ChangeSecondsToShort(double seconds) {
  Components c = Split(seconds);
  if (c.totalDays >= 1) return fmt::format("{0}D:{1}H", c.totalDays, c.hours);
  if (c.hours > 0) return fmt::format("{0}H:{1}M", c.hours, c.minutes);
  if (c.minutes > 0) return fmt::format("{0}M:{1}S", c.minutes, c.seconds);
  return fmt::format("{0}S", c.seconds);
}

std::string TimeUtility::FormatDownTime(double seconds) {
  Components c = Split(seconds);
  return TwoDigits(c.hours) + ":" + TwoDigits(c.minutes) + ":" + TwoDigits(c.seconds);
}

std::string TimeUtility::FormatDownTime2(double seconds) {
  Components c = Split(seconds);
  return TwoDigits(c.minutes) + ":" + TwoDigits(c.seconds);
}

std::string TimeUtility::FormatDownTimeHM(double seconds) {
  Components c = Split(seconds);
  return TwoDigits(c.hours) + ":" + TwoDigits(c.minutes);
}

// The target is the day's last second, so this is one second less than CalRemainTimeForPeriod(1).
TimeUtility::TimeSpan TimeUtility::GetToNextDayRemainingTime() {
  system_clock::time_point now = system_clock::now();
  return Until(LocalCalendar::EndOfDay(ConvertDateTimeToTimestamp(now)), now);
}

TimeUtility::DateTime TimeUtility::GetNetNow() { return GetNetDataTime(system_clock::now()); }

TimeUtility::DateTime TimeUtility::GetNetDataTime(DateTime dateTime) {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  // The cast converts to the platform clock's own unit; 10,000,000 ticks move the time by one
  // second.
  return dateTime + std::chrono::duration_cast<system_clock::duration>(Ticks(local2NetDeltaTicks));
}

}  // namespace Ombrel
