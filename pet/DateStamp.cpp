/*
 * Turns a local time into its stored text and back, and does the day arithmetic on such times.
 * Parsing eats the text number by number, each with the separator that must follow it, and only
 * then checks that the moment exists.
 */
#include "pet/DateStamp.h"

#include <charconv>
#include <cmath>

namespace {

// Reads one decimal number up to `stop` (or the end when stop is 0) and moves past the stop.
bool ReadNumber(std::string_view& rest, char stop, int& out) {
  const char* first = rest.data();
  const char* last = rest.data() + rest.size();
  auto [end, ec] = std::from_chars(first, last, out);
  // The error test comes first, so empty text is turned away before its first character is read.
  // from_chars accepts a minus sign for an int, hence the sign test.
  if (ec != std::errc() || end == first || *first == '-' || *first == '+') return false;
  rest.remove_prefix(static_cast<size_t>(end - first));
  if (stop == '\0') return rest.empty();
  if (rest.empty() || rest.front() != stop) return false;
  rest.remove_prefix(1);
  return true;
}

}  // namespace

std::string FormatStamp(const engine::LocalDateTime& t) {
  return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year) +
         " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
         std::to_string(t.second);
}

std::optional<engine::LocalDateTime> ParseStamp(std::string_view text) {
  engine::LocalDateTime t;
  std::string_view rest = text;
  if (!ReadNumber(rest, '/', t.month) || !ReadNumber(rest, '/', t.day) ||
      !ReadNumber(rest, ' ', t.year) || !ReadNumber(rest, ':', t.hour) ||
      !ReadNumber(rest, ':', t.minute) || !ReadNumber(rest, '\0', t.second)) {
    return std::nullopt;
  }
  if (!t.IsValid()) return std::nullopt;
  return t;
}

engine::LocalDateTime Midnight(const engine::LocalDateTime& t) {
  return engine::LocalDateTime{t.year, t.month, t.day, 0, 0, 0, 0};
}

int WholeDaysBetween(const engine::LocalDateTime& from, const engine::LocalDateTime& to) {
  // 86400 is the seconds in a day: 36 hours make 1.5 and give 1.
  return static_cast<int>(std::trunc(engine::SecondsBetween(from, to) / 86400.0));
}
