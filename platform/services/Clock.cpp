#include "platform/services/Clock.h"

#include <atomic>
#include <cstdint>
#include <ctime>

namespace engine {
namespace {

RealClock gRealClock;
ClockSource* gSource = &gRealClock;

// localtime_r alone reads TZ only once per process; tzset follows a zone changed since, but
// reads the zone's file again to see whether it did. The game reads the clock many times a
// frame, so the zone is looked at again at most once a second.
void FollowZoneChanges() {
  static std::atomic<int64_t> lastLook{-1};
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (lastLook.exchange(now.tv_sec) != now.tv_sec) tzset();
}

}  // namespace

LocalDateTime RealClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  FollowZoneChanges();
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return LocalDateTime{
      local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
      // A leap second reads as the last ordinary one, so the value stays valid.
      local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(now.tv_nsec / 1'000'000)};
}

std::optional<LocalDateTime> LocalToUtc(const LocalDateTime& local) {
  tzset();
  std::tm fields{};
  fields.tm_year = local.year - 1900;
  fields.tm_mon = local.month - 1;
  fields.tm_mday = local.day;
  fields.tm_hour = local.hour;
  fields.tm_min = local.minute;
  fields.tm_sec = local.second;
  // Whether daylight saving is in force then is for the zone's rules to say.
  fields.tm_isdst = -1;
  const std::time_t moment = std::mktime(&fields);
  std::tm utc{};
  if (moment == static_cast<std::time_t>(-1) || !gmtime_r(&moment, &utc)) return std::nullopt;
  return LocalDateTime{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,      utc.tm_hour,
                       utc.tm_min,         utc.tm_sec,     local.millisecond};
}

LocalDateTime Clock::Now() { return gSource->Now(); }

void Clock::Install(ClockSource* source) { gSource = source ? source : &gRealClock; }

ClockSource& Clock::Source() { return *gSource; }

}  // namespace engine
