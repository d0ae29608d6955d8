#pragma once

// The property every fuzz target checks, shared with the regression tests
// that replay the inputs the fuzzers found.
//
// Decoding outside input either gives a value or raises DecodingError; any
// other exception is a fault. A value that decodes must encode, its text must
// decode again to an equal value (records without equality compare their
// encodings), and that value must encode to the same text. Stability is
// judged from the first decoded value onwards: "1.0" may read as 1, but what
// is written once must stay as it is.

#include <concepts>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>

namespace velk::fuzz {

// A broken property: the input decoded, but its round trip was not stable.
class RoundTripMismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Decodes `input` as T and checks the round trip. Returns whether the input
// decoded; DecodingError is the normal outcome for bad input.
template <class T>
bool roundTrip(std::string_view input) {
  T first{};
  try {
    first = decode<T>(input);
  } catch (const DecodingError&) {
    return false;
  }
  const std::string text = encode(first);
  T second{};
  try {
    second = decode<T>(text);
  } catch (const DecodingError& e) {
    throw RoundTripMismatch("the encoding of a decoded value does not decode: " + std::string(e.what()) +
                            "\nencoded: " + text);
  }
  if constexpr (std::equality_comparable<T>) {
    if (!(second == first)) throw RoundTripMismatch("the value decoded again differs\nencoded: " + text);
  }
  const std::string again = encode(second);
  if (again != text) throw RoundTripMismatch("the encoding is not stable\nfirst:  " + text + "\nsecond: " + again);
  return true;
}

// Runs the round trip for every type in Ts on the same input; returns whether
// any of them decoded it.
template <class... Ts>
bool roundTripAll(std::string_view input) {
  bool any = false;
  ((any = roundTrip<Ts>(input) || any), ...);  // every type runs, decoded or not
  return any;
}

}  // namespace velk::fuzz
