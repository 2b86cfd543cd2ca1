/*
 * Turns script text into a list of checked commands, or into the first error with its line number.
 * Parse takes the text line by line: Tokenize splits a line into words, the first word becomes the
 * verb, and Check tests the rest against that verb's rules. The number helpers serve both Check
 * and outside callers, so a duration or frame count accepted here converts the same way later. No
 * state is kept between calls.
 */
#include "app/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "platform/services/LocalDateTime.h"

namespace {

// Appends the words of one line to `words`; a blank or comment-only line adds none. The cast
// before isspace matters because a negative char, such as a UTF-8 byte, would be undefined
// behaviour there.
std::optional<ScriptError> Tokenize(const std::string& line, int number,
                                    std::vector<std::string>* words) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    // Only a `#` where a word would begin starts a comment; in `a#b` it is an ordinary character.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          word += line[i++];
        }
      }
      if (!closed)
        return ScriptError{number, "expected a closing double quote, found the end of the line"};
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
        word += line[i++];
    }
    // A quoted "" is pushed as an empty word and counts as an argument, which is how a script
    // passes an empty value.
    words->push_back(std::move(word));
  }
  return std::nullopt;
}

// Quotes each argument for the error message, so that word boundaries show: the words a and `b c`
// become "a" "b c".
std::string Found(const std::vector<std::string>& args) {
  if (args.empty()) return "nothing";
  std::string joined;
  for (const std::string& a : args) joined += (joined.empty() ? "\"" : " \"") + a + "\"";
  return joined;
}

// Digits only, so a sign, a point or an empty word is refused and the value can't be negative.
bool IsWhole(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The runner counts frames and objects in an int; a number past it is refused before anything
// runs rather than thrown at mid-script.
constexpr const char* kOutOfRange = "number out of range";

// Expects text that IsWhole accepted, as it looks only at the error code and not at where reading
// stopped. 2147483647 fits; 2147483648 does not.
bool FitsInt(const std::string& whole) {
  int value = 0;
  return std::from_chars(whole.data(), whole.data() + whole.size(), value).ec == std::errc();
}

// Coordinates and stored floats become floats.
bool FitsFloat(const std::string& number) {
  // Dereferences the parsed number unchecked, so call it only after ParseNumber has accepted the
  // same text.
  return std::fabs(*Script::ParseNumber(number)) <= std::numeric_limits<float>::max();
}

// Checks the arguments of one command; empty when they fit.
std::string Check(const ScriptCommand& c, double frameStep) {
  const auto& a = c.args;
  const size_t n = a.size();
  auto need = [&](size_t count, const char* what) -> std::string {
    return n == count ? "" : std::string("expected ") + what + ", found " + Found(a);
  };
  const std::string& v = c.verb;
  if (v == "now") {
    if (n != 2 || !engine::LocalDateTime::Parse(a[0] + " " + a[1])) {
      return "expected a date and time like 2026-12-22 08:30:00, found " + Found(a);
    }
    return "";
  }
  if (v == "advance") {
    if (n != 1 || !Script::ParseDuration(a[0])) {
      return "expected a duration like 5h, 30m, 90s or 2d, found " + Found(a);
    }
    // The dereference relies on the test above having returned for a duration that doesn't parse.
    return *Script::ParseDuration(a[0]) <= Script::kMaxAdvanceSeconds ? "" : kOutOfRange;
  }
  if (v == "run") {
    if (n != 1 || !Script::ParseNumber(a[0]) || *Script::ParseNumber(a[0]) < 0) {
      return "expected seconds of game time like 2.5, found " + Found(a);
    }
    // FrameCount is empty when the frames overflow an int, so the same limit holds here as when
    // the frames are counted.
    return Script::FrameCount(*Script::ParseNumber(a[0]), frameStep) ? "" : kOutOfRange;
  }
  if (v == "frames") {
    if (n != 1 || !IsWhole(a[0])) return "expected a whole number of frames, found " + Found(a);
    return FitsInt(a[0]) ? "" : kOutOfRange;
  }
  if (v == "scene") return need(1, "a scene name");
  if (v == "pref") {
    if (n != 3 || (a[1] != "int" && a[1] != "float" && a[1] != "text")) {
      return "expected KEY int|float|text VALUE, found " + Found(a);
    }
    if (a[1] == "int") {
      int value = 0;
      auto [end, ec] = std::from_chars(a[2].data(), a[2].data() + a[2].size(), value);
      // from_chars stops quietly at the first character it can't use, so the end is compared too:
      // 3.5 would otherwise pass as 3.
      if (ec != std::errc() || end != a[2].data() + a[2].size()) {
        return "expected a 32-bit integer value, found \"" + a[2] + "\"";
      }
    }
    if (a[1] == "float" && !Script::ParseNumber(a[2])) {
      return "expected a number value, found \"" + a[2] + "\"";
    }
    // The condition groups as (not float, or fits a float), so int and text values never reach
    // FitsFloat.
    return a[1] != "float" || FitsFloat(a[2]) ? "" : kOutOfRange;
  }
  if (v == "delpref") return need(1, "a key");
  if (v == "pause" || v == "quit" || v == "restart" || v == "blur") {
    return need(0, "no arguments");
  }
  if (v == "expect") {
    if (n == 0)
      return "expected scene|pref|nopref|log|shown|hidden|focused|count|text, found nothing";
    const std::string& what = a[0];
    if (what == "scene" || what == "nopref" || what == "log" || what == "shown" ||
        what == "hidden" || what == "focused") {
      // The count includes the word after `expect`, so `expect scene Room` has two arguments. The
      // temporary string outlives the call, which keeps its c_str() valid.
      return need(2, ("expect " + what + " and one value").c_str());
    }
    if (what == "pref" || what == "text")
      return need(3, ("expect " + what + " NAME VALUE").c_str());
    if (what == "count") {
      if (n != 3 || !IsWhole(a[2])) return "expected expect count TAG N, found " + Found(a);
      return FitsInt(a[2]) ? "" : kOutOfRange;
    }
    return "expected scene|pref|nopref|log|shown|hidden|focused|count|text, found \"" + what + "\"";
  }
  if (v == "dump") {
    if (n == 1 && (a[0] == "prefs" || a[0] == "scene" || a[0] == "log" || a[0] == "services")) {
      return "";
    }
    return "expected dump prefs|scene|log|services, found " + Found(a);
  }
  if (v == "tap" || v == "quicktap" || v == "press" || v == "release") {
    if (n == 1) return "";
    if (n == 2 && Script::ParseNumber(a[0]) && Script::ParseNumber(a[1])) {
      return FitsFloat(a[0]) && FitsFloat(a[1]) ? "" : kOutOfRange;
    }
    return "expected " + v + " NAME or " + v + " X Y, found " + Found(a);
  }
  if (v == "rightclick" || v == "click") {
    return need(1, "an object name");
  }
  if (v == "hold") {
    if (n != 1 || !Script::ParseNumber(a[0])) return "expected seconds to hold, found " + Found(a);
    return Script::FrameCount(*Script::ParseNumber(a[0]), frameStep) ? "" : kOutOfRange;
  }
  if (v == "swipe") {
    if (n == 2 && (a[1] == "left" || a[1] == "right" || a[1] == "up" || a[1] == "down")) return "";
    return "expected swipe NAME left|right|up|down, found " + Found(a);
  }
  if (v == "type" || v == "keys") return need(1, "the text to type");
  // Only the two-argument form is handled here; any other count falls through to the check for a
  // single key name.
  if (v == "key" && n == 2) {
    if (!Script::ParseNumber(a[1])) return "expected key NAME [SECONDS], found " + Found(a);
    return Script::FrameCount(*Script::ParseNumber(a[1]), frameStep) ? "" : kOutOfRange;
  }
  if (v == "key" || v == "keydown") return need(1, "a key name");
  return "expected a command, found \"" + v + "\"";
}

}  // namespace

// Commands are appended to `out` as they pass, so after an error it still holds those from earlier
// lines; look at the result before using it.
std::optional<ScriptError> Script::Parse(const std::string& text, std::vector<ScriptCommand>* out,
                                         double frameStep) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number matches the line in the script, starting at
    // 1.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    if (auto error = Tokenize(line, number, &words)) return error;
    if (words.empty()) continue;
    ScriptCommand command{number, words[0], {words.begin() + 1, words.end()}};
    if (std::string problem = Check(command, frameStep); !problem.empty()) {
      return ScriptError{number, problem};
    }
    out->push_back(std::move(command));
  }
  return std::nullopt;
}

std::optional<double> Script::ParseNumber(const std::string& text) {
  // strtod, as the web's standard library has no floating-point from_chars; what strtod reads
  // beyond a plain decimal number (spaces, a leading '+', hexadecimal, inf) is refused.
  if (text.empty() || text[0] == '+' ||
      text.find_first_not_of("0123456789.+-eE") != std::string::npos) {
    return std::nullopt;
  }
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Text like 1-2 passes the character filter but strtod stops after the 1, so the end must be
  // reached. 1e999 overflows to infinity and is refused.
  if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> Script::FrameCount(double seconds, double frameStep) {
  // The small allowance keeps 2.5 s at a 1/60 step from rounding up to an extra frame.
  const double frames = std::ceil(seconds / frameStep - 1e-6);
  // Written as a negation so that NaN is refused as well; the cast below would be undefined for
  // either.
  if (!(frames <= std::numeric_limits<int>::max())) return std::nullopt;
  // A part frame counts as a whole one: 0.02 s at 1/60 is 1.2 steps, so 2 frames. Negative seconds
  // give 0.
  return frames < 0.0 ? 0 : static_cast<int>(frames);
}

std::optional<double> Script::ParseDuration(const std::string& text) {
  if (text.size() < 2) return std::nullopt;
  const char unit = text.back();
  // Everything before the last character must be a number: 1.5h splits into 1.5 and h, giving 5400
  // seconds.
  const std::optional<double> amount = ParseNumber(text.substr(0, text.size() - 1));
  if (!amount || *amount < 0) return std::nullopt;
  switch (unit) {
    case 's': return *amount;
    case 'm': return *amount * 60.0;
    case 'h': return *amount * 3600.0;
    case 'd': return *amount * 86400.0;
    default: return std::nullopt;
  }
}
