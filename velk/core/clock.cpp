/*
 * Supplies the current time from one of three places, tried in order: an installed source
 * function, a fixed time, then the system clock. The overrides live in process-wide atomics, so
 * setting one affects every thread. A separate function formats a time point as UTC text.
 */
#include <velk/core/clock.hpp>

#include <atomic>
#include <cstdint>
#include <cstdio>

namespace velk {

namespace {
std::atomic<bool> fixedSet{false};
std::atomic<std::int64_t> fixedTicks{0};
std::atomic<Clock::TimePoint (*)()> timeSource{nullptr};
}  // namespace

Clock::TimePoint Clock::now() {
  if (auto source = timeSource.load(std::memory_order_acquire)) return source();
  if (fixedSet.load(std::memory_order_acquire)) {
    return TimePoint(TimePoint::duration(fixedTicks.load(std::memory_order_relaxed)));
  }
  return std::chrono::system_clock::now();
}

void Clock::setFixed(TimePoint time) {
  // The ticks go in before the flag's release store, so a reader that sees the flag set also sees
  // these ticks or newer ones.
  fixedTicks.store(time.time_since_epoch().count(), std::memory_order_relaxed);
  fixedSet.store(true, std::memory_order_release);
}

void Clock::setSource(TimePoint (*source)()) { timeSource.store(source, std::memory_order_release); }

void Clock::reset() {
  timeSource.store(nullptr, std::memory_order_release);
  fixedSet.store(false, std::memory_order_release);
}

std::optional<Clock::TimePoint> Clock::fixedTime() {
  if (!fixedSet.load(std::memory_order_acquire)) return std::nullopt;
  return TimePoint(TimePoint::duration(fixedTicks.load(std::memory_order_relaxed)));
}

std::string internetDateTime(Clock::TimePoint time) {
  using namespace std::chrono;
  // Floor rounds towards the past even before 1970: half a second before the epoch becomes
  // 1969-12-31T23:59:59Z, where truncation would give 1970-01-01T00:00:00Z.
  const auto seconds = floor<std::chrono::seconds>(time);
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  const hh_mm_ss clock{seconds - day};
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

}  // namespace velk
