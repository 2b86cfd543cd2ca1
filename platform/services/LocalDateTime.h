#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A date and time on the device's local wall clock, to the millisecond. Spans between two of
// them are plain calendar arithmetic on the proleptic Gregorian calendar: no time zones and no
// daylight-saving rules, so "22:30 plus 5 hours" is always 03:30 the next day.
//
// Fields are not checked on construction; IsValid() tells whether they name a real moment.
// Arithmetic accepts out-of-range fields and gives a normalised result (AddSeconds(0) tidies a
// "February 30" into March 1 or 2).
struct LocalDateTime {
  int year = 1970;      // 0..9999 for Format/Parse; arithmetic works beyond
  int month = 1;        // 1..12
  int day = 1;          // 1..days in that month
  int hour = 0;         // 0..23
  int minute = 0;       // 0..59
  int second = 0;       // 0..59
  int millisecond = 0;  // 0..999

  // Field by field from the year down, which is the order of time.
  auto operator<=>(const LocalDateTime&) const = default;

  bool IsValid() const;

  // Moved on by `seconds` (negative moves back); kept to the millisecond, rounded to nearest.
  LocalDateTime AddSeconds(double seconds) const;
  LocalDateTime AddDays(int64_t days) const;

  // "YYYY-MM-DD HH:MM:SS"; the milliseconds are left out.
  std::string Format() const;
  // Reads exactly "YYYY-MM-DD HH:MM:SS" (milliseconds 0); empty for anything else, including
  // dates that do not exist such as 2025-02-29 or 24:00:00.
  static std::optional<LocalDateTime> Parse(std::string_view text);

  // Days from 1970-01-01 to the given civil date (negative before it). Out-of-range months and
  // days roll over as in ordinary date arithmetic.
  static int64_t DaysFromCivil(int year, int month, int day);
  // Milliseconds since 1970-01-01 00:00:00 on this wall clock (no zone).
  int64_t ToMilliseconds() const;
  static LocalDateTime FromMilliseconds(int64_t milliseconds);

  static bool IsLeapYear(int year);
  // 28..31; 0 for a month outside 1..12.
  static int DaysInMonth(int year, int month);
};

// Seconds from `a` to `b`: positive when `b` is later, with the milliseconds as a fraction.
double SecondsBetween(const LocalDateTime& a, const LocalDateTime& b);

}  // namespace engine
