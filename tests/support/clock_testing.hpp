#pragma once

// A clock source for the length of a scope, which a test cannot leave behind
// when it fails or throws half-way.

#include <optional>

#include <velk/core/clock.hpp>

namespace velk::testing {

class ScopedClockSource {
 public:
  explicit ScopedClockSource(Clock::TimePoint (*source)()) : fixed_(Clock::fixedTime()) { Clock::setSource(source); }
  // Back to the fixed time in force before, if any: reset() clears both.
  ~ScopedClockSource() {
    Clock::reset();
    if (fixed_) Clock::setFixed(*fixed_);
  }
  ScopedClockSource(const ScopedClockSource&) = delete;
  ScopedClockSource& operator=(const ScopedClockSource&) = delete;

 private:
  std::optional<Clock::TimePoint> fixed_;
};

}  // namespace velk::testing
