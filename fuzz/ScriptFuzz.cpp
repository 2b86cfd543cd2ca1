// Play-test scripts: every text is either refused with a line number or gives commands whose
// numbers the runner can use as they stand (counts in an int, steps that end).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Script.h"

namespace {

constexpr double kStep = 1.0 / 60.0;

void CheckNumbers(const ScriptCommand& c) {
  const auto& a = c.args;
  if (c.verb == "frames") (void)std::stoi(a[0]);
  if (c.verb == "expect" && a[0] == "count") (void)std::stoi(a[2]);
  if (c.verb == "run" || c.verb == "hold") {
    if (!Script::FrameCount(*Script::ParseNumber(a[0]), kStep)) __builtin_trap();
  }
  if (c.verb == "advance" && *Script::ParseDuration(a[0]) > Script::kMaxAdvanceSeconds) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ScriptCommand> commands;
  if (const std::optional<ScriptError> error = Script::Parse(text, &commands, kStep)) {
    if (error->line < 1 || error->message.empty()) __builtin_trap();
    return 0;
  }
  // std::stoi throws past an int: an uncaught exception is a crash the fuzzer reports.
  for (const ScriptCommand& c : commands) CheckNumbers(c);
  return 0;
}
