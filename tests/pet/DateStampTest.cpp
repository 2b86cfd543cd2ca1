/*
 * Pins the stamp text to exact strings in both directions, and the count of whole days between two
 * moments. Reading is wider than writing in one respect: padded fields such as 03/07 are accepted,
 * though they are never written.
 */
#include <gtest/gtest.h>

#include "pet/DateStamp.h"
#include "tests/pet/PetWorld.h"

using pettest::At;

TEST(DateStamp, WritesWithoutLeadingZerosAndReadsBack) {
  const engine::LocalDateTime t = At("2026-03-07 08:05:09");
  EXPECT_EQ(FormatStamp(t), "3/7/2026 8:5:9");
  EXPECT_EQ(ParseStamp("3/7/2026 8:5:9"), t);
  EXPECT_EQ(FormatStamp(At("2026-12-22 23:59:59")), "12/22/2026 23:59:59");
  EXPECT_EQ(ParseStamp("03/07/2026 08:05:09"), t);
}

TEST(DateStamp, RefusesWhatItNeverWrites) {
  for (const char* text :
       {"", "garbage", "12/22/2026", "12/22/2026 8:5", "12/22/2026 8:5:9 ", "13/1/2026 0:0:0",
        "2/30/2026 0:0:0", "1/1/2026 24:0:0", "-1/1/2026 0:0:0", "+1/1/2026 0:0:0",
        "2026-12-22 08:30:00", "1/1/2026 0:0:60", "1/1/99999 0:0:0"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseStamp(text));
  }
}

TEST(DateStamp, WholeDaysTruncateTowardZero) {
  const engine::LocalDateTime midnight = At("2026-12-18 00:00:00");
  EXPECT_EQ(WholeDaysBetween(midnight, At("2026-12-21 23:59:59")), 3);
  EXPECT_EQ(WholeDaysBetween(midnight, At("2026-12-22 00:00:00")), 4);
  // One second past midnight on the 17th lies 86,399 s before the start, just short of a day, so
  // cutting toward zero gives 0 where rounding down would give -1.
  EXPECT_EQ(WholeDaysBetween(midnight, At("2026-12-17 00:00:01")), 0);
  EXPECT_EQ(WholeDaysBetween(midnight, At("2026-12-16 00:00:00")), -2);
  EXPECT_EQ(Midnight(At("2026-12-22 08:30:00")), midnight.AddDays(4));
}
