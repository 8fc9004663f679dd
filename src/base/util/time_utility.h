#pragma once
// Timestamps, day and week tests in the device's time zone, and countdown texts.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Ombrel {

class TimeUtility {
 public:
  using DateTime = std::chrono::system_clock::time_point;
  using TimeSpan = std::chrono::milliseconds;

  // Difference between local and network time, in ticks of 100 ns.
  static int64_t local2NetDeltaTicks;

  // Unix seconds of now.
  static int64_t GetCurrentTimeStamp();
  static int64_t GetCurrentLocalTimeStamp();
  // Today's local midnight; with firstDay, the local midnight of this week's Monday.
  static int64_t GetCurrentTimeStampForLocalDate(bool firstDay);
  static int64_t GetCurrentTimeStampForLocalFirstDate();
  // Whole seconds from 1970-01-01 00:00 UTC, truncated toward zero.
  static int64_t ConvertDateTimeToTimestamp(DateTime dateTime);
  // The distinct UTC dates of the timestamps, in order of first appearance.
  static std::vector<std::chrono::year_month_day> ConvertTimeStampListToUniqueDateList(
      const std::vector<int64_t>& timestamps);
  // Within today's local day.
  static bool CheckWithinToday(int64_t timeStamp);
  // Within this local Sunday-to-Saturday week.
  static bool CheckWithinThisWeek(int64_t timeStamp);
  // Time left until the next local midnight (period 1) or the local midnight that starts next
  // Sunday (period 7); any other period throws std::invalid_argument.
  static TimeSpan CalRemainTimeForPeriod(int period);

  // Countdown texts from the whole-number components of a duration of the given seconds.
  static std::string ChangeSecondsToDHMS(double seconds);   // "1D : 1H : 1M : 1S"
  static std::string ChangeSecondsToMS(double seconds);     // "1M : 1S", or "1S" within a minute
  static std::string ChangeSecondsToShort(double seconds);  // "1D:1H", "1H:1M", "1M:1S", "59S"
  static std::string FormatDownTime(double seconds);        // "01:01:01" (days dropped)
  static std::string FormatDownTime2(double seconds);       // "01:01"
  static std::string FormatDownTimeHM(double seconds);      // "01:01"

  // From now until 23:59:59 of today (local).
  static TimeSpan GetToNextDayRemainingTime();
  static DateTime GetNetNow();
  static DateTime GetNetDataTime(DateTime dateTime);
};

}  // namespace Ombrel
