/*
 * Converts between calendar fields and a count of milliseconds since 1970-01-01, and does its
 * arithmetic on that count. AddSeconds and AddDays go through ToMilliseconds and back through
 * FromMilliseconds, and this round trip is what normalises out-of-range fields. Parse is strict
 * where arithmetic is lenient: it checks the layout, then the digits, then IsValid.
 */
#include "platform/services/LocalDateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kMillisecondsPerDay = 86'400'000;

// Floor division, so dates before 1970 land on the right day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The caller makes sure that at + count lies within the text. A bad character clears ok and
// nothing here sets it again, so one flag can serve several reads and be checked once at the end.
int ReadDigits(std::string_view text, size_t at, size_t count, bool& ok) {
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    char c = text[i];
    if (c < '0' || c > '9') {
      ok = false;
      return 0;
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// 2024 is a leap year by the first rule, 1900 is not because it divides by 100, and 2000 is
// because it divides by 400.
bool LocalDateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int LocalDateTime::DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

bool LocalDateTime::IsValid() const {
  return year >= 0 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
         minute <= 59 && second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

// Howard Hinnant's days_from_civil: counts in 400-year eras that start on 1 March, so the leap
// day is the last day of its year and needs no special case.
int64_t LocalDateTime::DaysFromCivil(int y, int m, int d) {
  // Months outside 1..12 carry into the year first. Month 14 of 2024 gives a carry of 1 and
  // becomes February 2025; month 0 gives -1 and becomes December of the year before.
  int64_t year = y + FloorDiv(m - 1, 12);
  int64_t month = m - 1 - 12 * FloorDiv(m - 1, 12) + 1;
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yoe = year - era * 400;
  // Days from 1 March to the first of the month: April is one month on, and (153 * 1 + 2) / 5 =
  // 31, the length of March.
  const int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The day is added last, outside the era arithmetic, so any value rolls over: day 0 of March is
  // the last day of February.
  return era * 146097 + doe - 719468 + (d - 1);
}

int64_t LocalDateTime::ToMilliseconds() const {
  // The cast widens before the multiplications, so large out-of-range hours do not overflow an
  // int.
  return DaysFromCivil(year, month, day) * kMillisecondsPerDay +
         ((static_cast<int64_t>(hour) * 60 + minute) * 60 + second) * 1000 + millisecond;
}

LocalDateTime LocalDateTime::FromMilliseconds(int64_t ms) {
  // With floor division the rest is 0 or more even before 1970: -1 ms gives day -1 and rest
  // 86'399'999, which is 1969-12-31 23:59:59.999.
  const int64_t days = FloorDiv(ms, kMillisecondsPerDay);
  int64_t rest = ms - days * kMillisecondsPerDay;

  // civil_from_days, the inverse of DaysFromCivil.
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // The three corrections take the leap days out, so that dividing by 365 gives a year of 0..399.
  // The last day of an era, 146096, becomes 145999 and yields 399.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;

  LocalDateTime t;
  // January and February close the March-based year, so they belong to the next calendar year.
  t.year = static_cast<int>(yoe + era * 400 + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.millisecond = static_cast<int>(rest % 1000);
  rest /= 1000;
  t.second = static_cast<int>(rest % 60);
  rest /= 60;
  t.minute = static_cast<int>(rest % 60);
  t.hour = static_cast<int>(rest / 60);
  return t;
}

LocalDateTime LocalDateTime::AddSeconds(double seconds) const {
  return FromMilliseconds(ToMilliseconds() + std::llround(seconds * 1000.0));
}

LocalDateTime LocalDateTime::AddDays(int64_t days) const {
  return FromMilliseconds(ToMilliseconds() + days * kMillisecondsPerDay);
}

std::string LocalDateTime::Format() const {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
  // The length is tested first, which keeps the fixed positions here and in the reads below within
  // the text.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  bool ok = true;
  LocalDateTime t;
  t.year = ReadDigits(text, 0, 4, ok);
  t.month = ReadDigits(text, 5, 2, ok);
  t.day = ReadDigits(text, 8, 2, ok);
  t.hour = ReadDigits(text, 11, 2, ok);
  t.minute = ReadDigits(text, 14, 2, ok);
  t.second = ReadDigits(text, 17, 2, ok);
  if (!ok || !t.IsValid()) return std::nullopt;
  return t;
}

double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b) {
  return static_cast<double>(b.ToMilliseconds() - a.ToMilliseconds()) / 1000.0;
}

}  // namespace engine
