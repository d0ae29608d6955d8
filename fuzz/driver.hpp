#pragma once

// The libFuzzer entry point around one check: DecodingError is a normal
// outcome (the check swallows it); any other exception, a broken round trip
// or work beyond the cost bound (cost_check.hpp) is reported and aborts, so
// that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include <fuzz/cost_check.hpp>
#include <velk/core/errors.hpp>

#include "../tests/support/small_stack.hpp"

#ifdef VELK_FUZZ_REPLAY
// Built into the regression tests instead of a fuzzer: the target registers
// its check under its file's name (fuzz_<name>), and the tests replay its
// seeds and found inputs through it.
namespace velk::fuzz {
bool registerReplayTarget(std::string_view file, bool (*check)(std::string_view));
}  // namespace velk::fuzz
#define VELK_FUZZ_TARGET(check)                                                                \
  namespace {                                                                                  \
  [[maybe_unused]] const bool velkFuzzTargetRegistered = ::velk::fuzz::registerReplayTarget(   \
      __FILE__, [](std::string_view in) { return ::velk::fuzz::withinCostBound(check, in); }); \
  }
#else
// Each input is checked on a thread with the small stack a host's secondary
// threads have, so that a decode that recurses per level of nesting is found
// as a crash.
#define VELK_FUZZ_TARGET(check)                                                                                        \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                                  \
    try {                                                                                                              \
      const std::string_view input(reinterpret_cast<const char*>(data), size);                                         \
      ::velk::testing::runOnStack(::velk::testing::kSmallStack, [&] { ::velk::fuzz::withinCostBound(check, input); }); \
    } catch (const ::velk::EncodingError& e) {                                                                         \
      std::fprintf(stderr, "finding: a decoded value does not encode: %s\n", e.what());                                \
      std::abort();                                                                                                    \
    } catch (const std::exception& e) {                                                                                \
      std::fprintf(stderr, "finding: %s\n", e.what());                                                                 \
      std::abort();                                                                                                    \
    } catch (...) {                                                                                                    \
      std::fprintf(stderr, "finding: an exception that is not a std::exception\n");                                    \
      std::abort();                                                                                                    \
    }                                                                                                                  \
    return 0;                                                                                                          \
  }
#endif
