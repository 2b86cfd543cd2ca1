#pragma once

#include "platform/core/Log.h"

namespace engine::testing {

// Clears the log and silences its echo for one test, so expected error lines stay quiet and
// a test can count exactly the lines it caused.
class LogGuard {
 public:
  LogGuard() {
    Log::SetEcho(false);
    Log::Clear();
  }
  ~LogGuard() {
    Log::Clear();
    Log::SetEcho(true);
  }
  LogGuard(const LogGuard&) = delete;
  LogGuard& operator=(const LogGuard&) = delete;
};

}  // namespace engine::testing
