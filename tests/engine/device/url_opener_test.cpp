/*
 * Checks which links may be opened and how a fixed instant turns into calendar fields. The link
 * rules are tested directly through a table, then through an opener that records links, where a
 * refused link must leave no trace.
 */
#include <gtest/gtest.h>

#include "engine/device/local_clock.h"
#include "engine/device/url_opener.h"

namespace {

TEST(UrlOpener, OnlyWellFormedHttpLinksPass) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is matched without regard to case. Refused rows have another scheme, a missing or
  // malformed host, or a space, quote or newline in the text.
  const Case cases[] = {
      {"https://example.com/privacy", true},
      {"HTTP://Example.com", true},
      {"https://store.example.com:8443/app?id=1#top", true},
      {"https://[2001:db8::1]/x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://exa mple.com", false},
      {"https://example.com/\"; rm -rf ~", false},
      {"https://example.com/a\nb", false},
      {"https://-bad.example.com", false},
      {"https://x@", false},
      {"ftp://example.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::UrlOpener::IsAllowed(c.url), c.allowed) << c.url;

  eng::RecordingUrlOpener opener;
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_EQ(opener.openedCount(), 0);
  EXPECT_TRUE(opener.Open("https://example.com/terms"));
  EXPECT_EQ(opener.lastOpened(), "https://example.com/terms");
}

TEST(LocalClock, FixedInstantGivesItsLocalCalendarFields) {
  // The expected fields hold for UTC only, so the process time zone is set first; tzset makes the
  // C library take up the new value.
  setenv("TZ", "UTC", 1);
  tzset();
  eng::LocalClock clock;
  clock.SetFixed(1700000000);  // 2023-11-14 22:13:20 UTC, a Tuesday
  eng::LocalDateTime t = clock.Now();
  EXPECT_EQ(t.year, 2023);
  EXPECT_EQ(t.month, 11);
  EXPECT_EQ(t.day, 14);
  EXPECT_EQ(t.hour, 22);
  EXPECT_EQ(t.minute, 13);
  EXPECT_EQ(t.second, 20);
  // Days count from Sunday as 0, so Tuesday is 2.
  EXPECT_EQ(t.dayOfWeek, 2);
  clock.ClearFixed();
  EXPECT_GT(clock.NowUnixSeconds(), 1700000000);
}

}  // namespace
