#pragma once

// The libFuzzer entry point around one check: DecodingError is a normal
// outcome (the check swallows it); any other exception or a broken round trip
// is reported and aborts, so that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include <velk/core/errors.hpp>

#define VELK_FUZZ_TARGET(check)                                                         \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {   \
    try {                                                                               \
      check(std::string_view(reinterpret_cast<const char*>(data), size));               \
    } catch (const ::velk::EncodingError& e) {                                          \
      std::fprintf(stderr, "finding: a decoded value does not encode: %s\n", e.what()); \
      std::abort();                                                                     \
    } catch (const std::exception& e) {                                                 \
      std::fprintf(stderr, "finding: %s\n", e.what());                                  \
      std::abort();                                                                     \
    } catch (...) {                                                                     \
      std::fprintf(stderr, "finding: an exception that is not a std::exception\n");     \
      std::abort();                                                                     \
    }                                                                                   \
    return 0;                                                                           \
  }
