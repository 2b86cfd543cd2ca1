#pragma once

#include <optional>

#include "platform/services/LocalDateTime.h"

namespace engine {

// Where the local date and time come from.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual LocalDateTime Now() const = 0;
};

// The device's wall clock in its local time zone (the TZ environment as the C library reads it),
// with milliseconds. The default source.
class RealClock : public ClockSource {
 public:
  LocalDateTime Now() const override;
};

// A clock that only moves when told: headless runs and tests. Starts at 2026-01-01 00:00:00.
class ManualClock : public ClockSource {
 public:
  ManualClock() = default;
  explicit ManualClock(const LocalDateTime& start) : now_(start) {}

  LocalDateTime Now() const override { return now_; }
  void Set(const LocalDateTime& now) { now_ = now; }
  // Moves on by `seconds` (time away from the game: no frames run).
  void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

 private:
  LocalDateTime now_{2026, 1, 1, 0, 0, 0, 0};
};

// The same moment in UTC, for a program that reads times in a zone of its own: `local` is read
// on the device's wall clock (the TZ environment, daylight saving as the C library knows it).
// Empty when the C library cannot place it.
std::optional<LocalDateTime> LocalToUtc(const LocalDateTime& local);

// The game's local clock. Reads the installed source; main thread only.
class Clock {
 public:
  static LocalDateTime Now();
  // Not owned: the source must outlive its installation. nullptr puts the real clock back.
  static void Install(ClockSource* source);
  static ClockSource& Source();
};

}  // namespace engine
