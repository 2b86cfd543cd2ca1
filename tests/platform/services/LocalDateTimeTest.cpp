/*
 * Pins down the calendar arithmetic, the strict text format and the replaceable clock behind the
 * game's dates. Many checks go through text: a time is parsed, moved and formatted again, then
 * compared with a known date. The zone is set to UTC before each test, and the installed clock is
 * removed after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Clock.h"
#include "platform/services/LocalDateTime.h"

namespace engine {
namespace {

// A bad literal fails the test but still returns a default time, so an empty optional is not
// dereferenced and the remaining checks run.
LocalDateTime At(const char* text) {
  std::optional<LocalDateTime> t = LocalDateTime::Parse(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(LocalDateTime{});
}

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    Clock::Install(nullptr);
    Log::SetEcho(true);
  }
};

TEST_F(ClockTest, AddSecondsCrossesDayMonthAndYearEnds) {
  struct Case {
    const char* from;
    double seconds;
    const char* to;
  };
  // The cases cover the leap rules: 2024 and 2000 have a 29 February, while 2023 and 2100 do not,
  // 2100 being divisible by 100 but not by 400. Going back 366 days from 1 January 2026 takes the
  // 365 days of 2025 and one more, ending on 31 December 2024.
  const Case cases[] = {
      {"2026-12-22 22:30:00", 5 * 3600, "2026-12-23 03:30:00"},
      {"2024-02-28 23:59:59", 1, "2024-02-29 00:00:00"},
      {"2023-02-28 23:59:59", 1, "2023-03-01 00:00:00"},
      {"2100-02-28 12:00:00", 86400, "2100-03-01 12:00:00"},
      {"2000-02-28 12:00:00", 86400, "2000-02-29 12:00:00"},
      {"2025-12-31 23:59:59", 1, "2026-01-01 00:00:00"},
      {"2026-01-31 20:00:00", 2 * 86400 + 4 * 3600, "2026-02-03 00:00:00"},
      {"2026-03-01 00:00:00", -1, "2026-02-28 23:59:59"},
      {"2024-03-01 00:00:00", -86400, "2024-02-29 00:00:00"},
      {"2026-01-01 00:00:00", -366 * 86400.0, "2024-12-31 00:00:00"},
      {"1970-01-01 00:00:00", -1, "1969-12-31 23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " + " + std::to_string(c.seconds));
    EXPECT_EQ(At(c.from).AddSeconds(c.seconds).Format(), c.to);
    // The difference runs from the first time to the second, so it must give back the step with
    // its sign.
    EXPECT_DOUBLE_EQ(SecondsBetween(At(c.from), At(c.to)), c.seconds);
  }
}

TEST_F(ClockTest, AddDaysAndMillisecondsKeepTheRestOfTheTime) {
  EXPECT_EQ(At("2024-01-31 08:15:30").AddDays(29).Format(), "2024-02-29 08:15:30");
  EXPECT_EQ(At("2024-02-29 08:15:30").AddDays(365).Format(), "2025-02-28 08:15:30");
  EXPECT_EQ(At("2026-05-01 00:00:00").AddDays(-1).Format(), "2026-04-30 00:00:00");

  // Half a second before midnight borrows all the way up to the year, giving 23:59:59 and 500
  // milliseconds, which Format leaves out.
  const LocalDateTime halfBefore = At("2026-01-01 00:00:00").AddSeconds(-0.5);
  EXPECT_EQ(halfBefore.Format(), "2025-12-31 23:59:59");
  EXPECT_EQ(halfBefore.millisecond, 500);
  EXPECT_DOUBLE_EQ(SecondsBetween(halfBefore, At("2026-01-31 23:59:59")), 30 * 86400 + 86399.5);
  EXPECT_DOUBLE_EQ(SecondsBetween(At("2026-01-31 23:59:59"), halfBefore), -(30 * 86400 + 86399.5));
}

TEST_F(ClockTest, DaysFromCivilCountsFrom1970AndInvertsForEveryDay) {
  EXPECT_EQ(LocalDateTime::DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(LocalDateTime::DaysFromCivil(1969, 12, 31), -1);
  // 30 years of 365 days make 10950, the 7 leap days from 1972 to 1996 bring it to 10957, and
  // January and February of 2000 add 31 + 29.
  EXPECT_EQ(LocalDateTime::DaysFromCivil(2000, 3, 1), 11017);
  // Months and days out of range roll over, as in "the 32nd of January".
  EXPECT_EQ(LocalDateTime::DaysFromCivil(2026, 13, 1), LocalDateTime::DaysFromCivil(2027, 1, 1));
  EXPECT_EQ(LocalDateTime::DaysFromCivil(2026, 0, 1), LocalDateTime::DaysFromCivil(2025, 12, 1));
  EXPECT_EQ(LocalDateTime::DaysFromCivil(2026, 1, 32), LocalDateTime::DaysFromCivil(2026, 2, 1));

  LocalDateTime day{1899, 12, 31, 13, 14, 15, 16};
  // 80000 days from the end of 1899 reach January 2119, so the walk crosses 1900 and 2100, which
  // have no leap day, 2000, which has one, and the negative millisecond counts before 1970.
  for (int i = 0; i < 80000; ++i) {
    const LocalDateTime next = day.AddDays(1);
    ASSERT_TRUE(next.IsValid()) << day.Format();
    ASSERT_LT(day, next);
    ASSERT_EQ(LocalDateTime::FromMilliseconds(next.ToMilliseconds()), next);
    ASSERT_EQ(LocalDateTime::DaysFromCivil(next.year, next.month, next.day),
              LocalDateTime::DaysFromCivil(day.year, day.month, day.day) + 1);
    day = next;
  }
}

TEST_F(ClockTest, ParseAndFormatRoundTrip) {
  for (const char* text : {"2026-12-22 08:30:00", "2024-02-29 23:59:59", "0001-01-01 00:00:00",
                           "9999-12-31 23:59:59"}) {
    SCOPED_TRACE(text);
    std::optional<LocalDateTime> t = LocalDateTime::Parse(text);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Format(), text);
    EXPECT_EQ(t->millisecond, 0);
  }
  const LocalDateTime t = *LocalDateTime::Parse("2026-07-04 09:05:03");
  EXPECT_EQ(t, (LocalDateTime{2026, 7, 4, 9, 5, 3, 0}));
}

TEST_F(ClockTest, ParseRejectsBadText) {
  // clang-format off
  for (const char* text : {
           "", "2026-12-22", "2026-12-22 08:30", "2026-12-22 08:30:00 ", " 2026-12-22 08:30:00",
           "2026-12-22T08:30:00", "2026/12/22 08:30:00", "2026-1-22 08:30:00", "26-12-22 08:30:00",
           "2026-12-22 8:30:00", "2026-12-22 08:30:0x", "-026-12-22 08:30:00",
           "2026-13-01 00:00:00", "2026-00-10 00:00:00", "2026-02-30 10:00:00",
           "2025-02-29 00:00:00", "2026-04-31 00:00:00", "2026-12-00 00:00:00",
           "2026-12-22 24:00:00", "2026-12-22 08:60:00", "2026-12-22 08:30:60",
       }) {
    // clang-format on
    SCOPED_TRACE(text);
    // Fields have fixed widths and exact separators, with nothing before or after, and the values
    // are checked against their ranges and the month's length: 24:00:00 and 30 February fail
    // although their shape is right.
    EXPECT_FALSE(LocalDateTime::Parse(text).has_value());
  }
}

TEST_F(ClockTest, ManualClockIsInstalledMovedAndRemoved) {
  ManualClock manual(At("2026-12-22 22:30:00"));
  Clock::Install(&manual);
  EXPECT_EQ(Clock::Now().Format(), "2026-12-22 22:30:00");

  manual.Advance(5 * 3600);
  EXPECT_EQ(Clock::Now().Format(), "2026-12-23 03:30:00");
  // The fraction is kept: the clock goes from 03:30:00 to 03:30:01.250.
  manual.Advance(1.25);
  EXPECT_EQ(Clock::Now().millisecond, 250);
  manual.Set(At("2030-01-01 00:00:00"));
  EXPECT_EQ(Clock::Now().Format(), "2030-01-01 00:00:00");

  Clock::Install(nullptr);
  // With no clock installed the source is a real one; the cast gives null for an unrelated type.
  EXPECT_NE(dynamic_cast<RealClock*>(&Clock::Source()), nullptr);
}

TEST_F(ClockTest, RealClockGivesAPlausibleLocalTime) {
  const LocalDateTime now = RealClock().Now();
  EXPECT_TRUE(now.IsValid()) << now.Format();
  EXPECT_GE(now.year, 2024);
  EXPECT_LE(now.year, 2200);
}

}  // namespace
}  // namespace engine
