#pragma once

// The library's one reading of the current time, behind a clock that tests
// can fix.

#include <chrono>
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
  static void reset();
};

// Fixes the clock for the lifetime of the object.
class ScopedFixedClock {
 public:
  explicit ScopedFixedClock(Clock::TimePoint time) { Clock::setFixed(time); }
  ~ScopedFixedClock() { Clock::reset(); }
  ScopedFixedClock(const ScopedFixedClock&) = delete;
  ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;
};

// An ISO 8601 internet date-time in UTC, to the second, with the suffix Z:
// "2026-03-01T12:30:05Z". Fractions of a second are dropped.
std::string internetDateTime(Clock::TimePoint time);

}  // namespace velk
