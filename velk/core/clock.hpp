#pragma once

// The library's one reading of the current time, behind a clock that tests
// can fix.

#include <chrono>
#include <optional>
#include <string>

namespace velk {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // The system time, or the fixed time while one is set.
  static TimePoint now();

  // Fixes the time that now() reports until reset() (for tests). Safe to call
  // while other threads read the clock.
  static void setFixed(TimePoint time);
  // Makes now() report what `source` returns, on every read, until reset()
  // (for tests: a clock that moves while it is read). Takes precedence over
  // a fixed time.
  static void setSource(TimePoint (*source)());
  static void reset();
  // The fixed time, when one is set.
  static std::optional<TimePoint> fixedTime();
};

// Fixes the clock for the lifetime of the object; at its end the clock
// returns to what it was before, so scopes nest.
class ScopedFixedClock {
 public:
  explicit ScopedFixedClock(Clock::TimePoint time) : previous_(Clock::fixedTime()) { Clock::setFixed(time); }
  ~ScopedFixedClock() {
    if (previous_)
      Clock::setFixed(*previous_);
    else
      Clock::reset();
  }
  ScopedFixedClock(const ScopedFixedClock&) = delete;
  ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;

 private:
  std::optional<Clock::TimePoint> previous_;
};

// An ISO 8601 internet date-time in UTC, to the second, with the suffix Z:
// "2026-03-01T12:30:05Z". Fractions of a second are dropped.
std::string internetDateTime(Clock::TimePoint time);

}  // namespace velk
