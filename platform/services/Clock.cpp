#include "platform/services/Clock.h"

#include <ctime>

namespace engine {
namespace {

RealClock gRealClock;
ClockSource* gSource = &gRealClock;

}  // namespace

LocalDateTime RealClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  // localtime_r alone reads TZ only once per process; tzset follows a zone changed since.
  tzset();
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return LocalDateTime{
      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
      // A leap second reads as the last ordinary one, so the value stays valid.
      local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(now.tv_nsec / 1'000'000)};
}

LocalDateTime Clock::Now() { return gSource->Now(); }

void Clock::Install(ClockSource* source) { gSource = source ? source : &gRealClock; }

ClockSource& Clock::Source() { return *gSource; }

}  // namespace engine
