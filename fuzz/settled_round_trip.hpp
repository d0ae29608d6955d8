#pragma once

// The round trip of records that settle after one writing: a goal's
// unlisted paused cause reads as `unknown` and is written as null, which
// reads back as no cause. Their round trip starts from the first encoding.

#include <string>
#include <string_view>

#include <fuzz/round_trip.hpp>
#include <velk/core/json.hpp>

namespace velk::fuzz {

template <class T>
bool settledRoundTrip(std::string_view input) {
  std::string first;
  try {
    first = encode(decode<T>(input));
  } catch (const DecodingError&) {
    return false;
  }
  if (!roundTrip<T>(first)) {
    throw RoundTripMismatch("the encoding of a decoded value does not decode: " + first);
  }
  return true;
}

}  // namespace velk::fuzz
