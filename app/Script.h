#pragma once

#include <optional>
#include <string>
#include <vector>

// A play-test script: one command a line, `#` starts a comment, words with spaces in double
// quotes (\" and \\ inside them). The whole script is read and checked before anything runs,
// so a malformed script touches nothing.
struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

struct ScriptError {
  int line = 0;
  std::string message;  // "expected ..., found ..."
};

class Script {
 public:
  // The longest `advance`: ten thousand years, so the clock's arithmetic never overflows.
  static constexpr double kMaxAdvanceSeconds = 10000.0 * 365.2425 * 86400.0;

  // Parses and checks every line; on the first bad one returns its error. `frameStep` is the
  // runner's fixed step, which tells how many frames a `run` or `hold` takes.
  static std::optional<ScriptError> Parse(const std::string& text, std::vector<ScriptCommand>* out,
                                          double frameStep = 1.0 / 60.0);
  // Frames of `frameStep` that cover `seconds` of game time; empty when more than an int holds.
  static std::optional<int> FrameCount(double seconds, double frameStep);
  // "5h" / "30m" / "90s" / "2d" (a decimal number and a unit) in seconds.
  static std::optional<double> ParseDuration(const std::string& text);
  static std::optional<double> ParseNumber(const std::string& text);
};
