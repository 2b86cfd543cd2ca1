#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine::testing {

// Sets the process's time zone (TZ) for one test and puts the one before it back afterwards.
// POSIX zone texts such as "JST-9" need no zone database.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) before_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> before_;
};

}  // namespace engine::testing
