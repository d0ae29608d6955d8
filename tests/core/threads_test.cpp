// What may run at once, and what is shared between threads: encoding on
// many threads, the process-wide parser memory limit and clock, and the
// memory a thread keeps, which goes with the thread.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <velk/core/clock.hpp>
#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>

#include "support/sanitizers.hpp"

#if !VELK_TESTING_ASAN && defined(__GLIBC__)
#include <malloc.h>
#endif

#if VELK_TESTING_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace threads_test {
namespace {

using velk::AnyCodableValue;

// The bytes the process has allocated now, where the allocator tells.
std::optional<std::size_t> allocatedBytes() {
#if VELK_TESTING_ASAN
  return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
  // Blocks in use on the heaps of every arena, and the large ones that
  // glibc maps on their own (on 32-bit targets all blocks past 512 KiB).
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#else
  return std::nullopt;
#endif
}

TEST(Threads, EncodesRunConcurrently) {
  AnyCodableValue::Object members;
  for (int i = 0; i < 50; ++i)
    members.emplace("key" + std::to_string(i), AnyCodableValue::string(std::string(200, 'v')));
  const AnyCodableValue value = AnyCodableValue::object(members);
  const std::string expected = velk::encode(value);
  std::atomic<int> good{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        if (velk::encode(value) == expected) ++good;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(good.load(), 800);
}

TEST(Threads, TheParserMemoryLimitHoldsForEveryThread) {
  const std::size_t saved = velk::parserMemoryLimit();
  const std::string text = velk::encode(std::string(std::size_t(1) << 20, 'x'));
  velk::setParserMemoryLimit(text.size() / 2);
  std::size_t seenLimit = 0;
  std::size_t keptThere = 0;
  std::thread([&] {
    seenLimit = velk::parserMemoryLimit();
    (void)velk::decode<std::string>(text);
    keptThere = velk::keptParserMemory();
  }).join();
  velk::setParserMemoryLimit(saved);
  EXPECT_EQ(seenLimit, text.size() / 2);
  EXPECT_LE(keptThere, text.size() / 2);
}

TEST(Threads, AFixedClockHoldsForEveryThreadAndMaySetWhileOthersRead) {
  const velk::Clock::TimePoint fixed{std::chrono::hours(24 * 20000)};
  const velk::Clock::TimePoint other{std::chrono::hours(24 * 20001)};
  {
    const velk::ScopedFixedClock clock(fixed);
    velk::Clock::TimePoint seen;
    std::thread([&] { seen = velk::Clock::now(); }).join();
    EXPECT_EQ(seen, fixed);

    // A reader sees one of the two times set while it reads, never another.
    std::atomic<bool> stop{false};
    std::atomic<int> strange{0};
    std::thread reader([&] {
      while (!stop) {
        const auto now = velk::Clock::now();
        if (now != fixed && now != other) ++strange;
      }
    });
    for (int i = 0; i < 2000; ++i) velk::Clock::setFixed(i % 2 ? fixed : other);
    stop = true;
    reader.join();
    EXPECT_EQ(strange.load(), 0);
  }
  EXPECT_FALSE(velk::Clock::fixedTime().has_value());
}

TEST(Threads, WhatAThreadKeepsIsFreedWhenItEnds) {
  if (!allocatedBytes()) GTEST_SKIP() << "the allocator tells no allocated bytes here";
  const std::string text = velk::encode(std::string(std::size_t(1) << 20, 'x'));
  const std::string other(std::size_t(1) << 20, 'y');
  struct Seen {
    std::size_t kept = 0;
    std::size_t allocated = 0;
  };
  auto readAndWriteOnAThread = [&] {
    Seen seen;
    std::thread([&] {
      (void)velk::decode<std::string>(text);
      (void)velk::encode(other);
      seen.kept = velk::keptParserMemory();
      seen.allocated = *allocatedBytes();
    }).join();
    return seen;
  };
  // A first thread sets up what the process keeps once, whichever thread
  // asks first.
  (void)readAndWriteOnAThread();
  const std::size_t before = *allocatedBytes();
  const Seen seen = readAndWriteOnAThread();
  // The thread kept its reader (what the parse wrote: its copy of the text,
  // the string it read and the tape, about three bytes per byte of this
  // text) and its writer buffer past its decode and encode, and they went
  // with it.
  EXPECT_GT(seen.kept, 2 * text.size());
  EXPECT_GT(seen.allocated, before + 2 * text.size());
  EXPECT_LT(*allocatedBytes(), before + text.size() / 4);
}

}  // namespace
}  // namespace threads_test
