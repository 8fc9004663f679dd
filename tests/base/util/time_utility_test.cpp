/*
 * Checks calendar arithmetic in local time, countdown texts, and the conversion between time
 * points and Unix seconds. Tests that depend on the zone set one through a scoped object and then
 * compare with fixed timestamps or with the calendar helper's own answers. Current-time functions
 * can't be pinned to a number, so they are tested by relations and bounds around a single reading
 * of now.
 */
#include "base/util/time_utility.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/util/local_calendar.h"
#include "support/scoped_time_zone.h"

namespace Ombrel {
namespace {

using namespace std::chrono;

constexpr int64_t kFriday2024_03_15_2000Utc = 1710532800;  // Saturday 01:30 in UTC+05:30

TEST(LocalCalendarTest, DaysAndWeeksInAZoneAheadOfUtcByHalfHours) {
  // POSIX zone strings count westward, so the minus sign puts this zone 5 h 30 min ahead of UTC.
  ScopedTimeZone zone("IST-5:30");
  const int64_t t = kFriday2024_03_15_2000Utc;
  const int64_t midnight = 1710527400;  // 2024-03-16 00:00 +05:30
  EXPECT_EQ(LocalCalendar::UtcOffsetSeconds(t), 19800);
  // Weekdays count from Sunday as 0. Saturday is therefore 6, with Monday five days back and
  // Sunday six.
  EXPECT_EQ(LocalCalendar::Weekday(t), 6);
  EXPECT_EQ(LocalCalendar::Midnight(t), midnight);
  EXPECT_EQ(LocalCalendar::Midnight(t, 1), midnight + 86400);
  EXPECT_EQ(LocalCalendar::MondayMidnight(t), midnight - 5 * 86400);
  EXPECT_EQ(LocalCalendar::SundayMidnight(t), midnight - 6 * 86400);
  EXPECT_EQ(LocalCalendar::EndOfDay(t), midnight + 86399);
}

TEST(LocalCalendarTest, DaylightSavingDayIsShort) {
  ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  const int64_t noon = 1711796400;  // 2024-03-30 12:00 +01:00, the day before summer time
  EXPECT_EQ(LocalCalendar::Midnight(noon, 1), 1711839600);
  // Clocks go forward on the last Sunday of March, so 31 March has 23 hours. Adding 86400 to a
  // midnight would miss the next one by an hour, which is why midnights are worked out per
  // calendar day.
  EXPECT_EQ(LocalCalendar::Midnight(noon, 2) - LocalCalendar::Midnight(noon, 1), 23 * 3600);
  EXPECT_EQ(LocalCalendar::UtcOffsetSeconds(noon + 2 * 86400), 7200);
}

TEST(LocalCalendarTest, ZoneBehindUtc) {
  ScopedTimeZone zone("PST8");
  EXPECT_EQ(LocalCalendar::UtcOffsetSeconds(kFriday2024_03_15_2000Utc), -8 * 3600);
  // 20:00 UTC is noon in this zone, still the same Friday, whose local midnight is 08:00 UTC.
  EXPECT_EQ(LocalCalendar::Midnight(kFriday2024_03_15_2000Utc), 1710460800 + 8 * 3600);
}

TEST(TimeUtilityTest, CountdownTexts) {
  struct Case {
    double seconds;
    const char *shortText, *ms, *dhms, *downTime, *downTime2, *downTimeHM;
  };
  // 90061 s is one day, one hour, one minute and one second. The clock-style texts drop units
  // above their range instead of carrying them, so the day vanishes and 01:01:01 is left. The
  // minute-second text also leaves out zero minutes, which makes 3600 s read 0S. Fractions are
  // cut: 59.9 shows 59.
  const Case cases[] = {
      {90061, "1D:1H", "1M : 1S", "1D : 1H : 1M : 1S", "01:01:01", "01:01", "01:01"},
      {3661, "1H:1M", "1M : 1S", "0D : 1H : 1M : 1S", "01:01:01", "01:01", "01:01"},
      {3600, "1H:0M", "0S", "0D : 1H : 0M : 0S", "01:00:00", "00:00", "01:00"},
      {61, "1M:1S", "1M : 1S", "0D : 0H : 1M : 1S", "00:01:01", "01:01", "00:01"},
      {59.9, "59S", "59S", "0D : 0H : 0M : 59S", "00:00:59", "00:59", "00:00"},
      {0, "0S", "0S", "0D : 0H : 0M : 0S", "00:00:00", "00:00", "00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimeUtility::ChangeSecondsToShort(c.seconds), c.shortText);
    EXPECT_EQ(TimeUtility::ChangeSecondsToMS(c.seconds), c.ms);
    EXPECT_EQ(TimeUtility::ChangeSecondsToDHMS(c.seconds), c.dhms);
    EXPECT_EQ(TimeUtility::FormatDownTime(c.seconds), c.downTime);
    EXPECT_EQ(TimeUtility::FormatDownTime2(c.seconds), c.downTime2);
    EXPECT_EQ(TimeUtility::FormatDownTimeHM(c.seconds), c.downTimeHM);
  }
}

TEST(TimeUtilityTest, TimestampsAndUtcDates) {
  auto at = [](int64_t t) { return system_clock::from_time_t(t); };
  EXPECT_EQ(
      TimeUtility::ConvertDateTimeToTimestamp(at(kFriday2024_03_15_2000Utc) + milliseconds(999)),
      kFriday2024_03_15_2000Utc);
  // Milliseconds are dropped toward zero: -1.5 s becomes -1, where rounding down would give -2.
  EXPECT_EQ(TimeUtility::ConvertDateTimeToTimestamp(at(0) - milliseconds(1500)), -1);

  ScopedTimeZone zone("IST-5:30");  // dates are UTC whatever the zone
  // Duplicates collapse and the order of first appearance is kept, so the 14th stays behind the
  // 15th. 1710460799 is the last second of 14 March in UTC, though already the 15th in the zone
  // set here.
  const auto dates = TimeUtility::ConvertTimeStampListToUniqueDateList(
      {kFriday2024_03_15_2000Utc, kFriday2024_03_15_2000Utc + 3600, 1710460799,
       kFriday2024_03_15_2000Utc + 86400});
  const std::vector<year_month_day> expected = {2024y / March / 15, 2024y / March / 14,
                                                2024y / March / 16};
  EXPECT_EQ(dates, expected);
}

TEST(TimeUtilityTest, TodayAndThisWeekAreLocal) {
  ScopedTimeZone zone("IST-5:30");
  const int64_t now = TimeUtility::GetCurrentTimeStamp();
  const int64_t midnight = LocalCalendar::Midnight(now);
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalFirstDate(), midnight);
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(false), midnight);
  EXPECT_EQ(TimeUtility::GetCurrentTimeStampForLocalDate(true), LocalCalendar::MondayMidnight(now));
  // Adding the zone's offset turns a local midnight into a whole number of days.
  EXPECT_EQ((midnight + 19800) % 86400, 0);
  EXPECT_TRUE(TimeUtility::CheckWithinToday(now));
  EXPECT_TRUE(TimeUtility::CheckWithinToday(midnight));
  EXPECT_FALSE(TimeUtility::CheckWithinToday(midnight - 1));
  EXPECT_FALSE(TimeUtility::CheckWithinToday(midnight + 86400));
  // This check's week starts on Sunday, while the date function above returns Monday for its week
  // start. The two differ on purpose in what they are compared with here.
  const int64_t sunday = LocalCalendar::SundayMidnight(now);
  EXPECT_TRUE(TimeUtility::CheckWithinThisWeek(now));
  EXPECT_TRUE(TimeUtility::CheckWithinThisWeek(sunday + 7 * 86400 - 1));
  EXPECT_FALSE(TimeUtility::CheckWithinThisWeek(sunday - 1));
  EXPECT_FALSE(TimeUtility::CheckWithinThisWeek(sunday + 7 * 86400));
}

TEST(TimeUtilityTest, RemainingTimeOfAPeriod) {
  EXPECT_GT(TimeUtility::CalRemainTimeForPeriod(1), milliseconds(0));
  // A day on which clocks go back lasts 25 hours, and this test runs in whatever zone the machine
  // has.
  EXPECT_LE(TimeUtility::CalRemainTimeForPeriod(1), hours(25));
  EXPECT_GT(TimeUtility::CalRemainTimeForPeriod(7), milliseconds(0));
  EXPECT_LE(TimeUtility::CalRemainTimeForPeriod(7), hours(7 * 24 + 1));
  EXPECT_LE(TimeUtility::GetToNextDayRemainingTime(), hours(25));
  // Caught by hand because the message is checked as well as the type.
  try {
    TimeUtility::CalRemainTimeForPeriod(30);
    ADD_FAILURE() << "period 30 was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "不支持的周期参数");
  }
}

TEST(TimeUtilityTest, NetTimeMovesByTheDeltaTicks) {
  const auto t = system_clock::from_time_t(kFriday2024_03_15_2000Utc);
  EXPECT_EQ(TimeUtility::GetNetDataTime(t), t);
  // One tick is 100 ns, so 10,000 make a millisecond. The field is static and is reset below, or
  // later tests would inherit the shift.
  TimeUtility::local2NetDeltaTicks = 15'000'000;  // 1.5 s
  EXPECT_EQ(TimeUtility::GetNetDataTime(t), t + milliseconds(1500));
  TimeUtility::local2NetDeltaTicks = 0;
}

}  // namespace
}  // namespace Ombrel
