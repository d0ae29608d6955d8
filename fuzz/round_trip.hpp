#pragma once

// The property every fuzz target checks, shared with the regression tests
// that replay the inputs the fuzzers found.
//
// Decoding outside input either gives a value or raises DecodingError; any
// other exception is a fault. A value that decodes must encode, its text must
// decode again to an equal value (records without equality compare their
// encodings), and that value must encode to the same text. Stability is
// judged from the first decoded value onwards: "1.0" may read as 1, but what
// is written once must stay as it is. One step is allowed: a double with an
// integral value has no text that reads back as a double (a literal such as
// "0.99999999999999999" reads as the double 1.0, written "1.0", which reads
// as the integer 1), so the value decoded again may differ from the first
// where both texts hold the same JSON value; from there on it must be
// stable. A text decodes the same whether it is handed over as a view or as a
// std::string.

#include <concepts>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>

namespace velk::fuzz {

// A broken property: the input decoded, but its round trip was not stable.
class RoundTripMismatch : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The text as a std::string body whose spare capacity holds bytes that are
// no JSON, so that the reader, which may then work on it in place, would
// trip over them if it read past the end.
inline std::string withSpareCapacity(std::string_view input) {
  constexpr std::string_view kJunk = "\"]}\\{[1e";
  std::string body;
  body.reserve(input.size() + 16 * kJunk.size());
  body.assign(input);
  for (int i = 0; i < 16; ++i) body.append(kJunk);
  body.resize(input.size());
  return body;
}

// Decodes `input` as T and checks the round trip. Returns whether the input
// decoded; DecodingError is the normal outcome for bad input. The input is
// decoded both as a view and as a std::string body (which the reader may
// parse in place); both must give the same value or the same error.
template <class T>
bool roundTrip(std::string_view input) {
  const std::string body = withSpareCapacity(input);
  std::optional<T> first;
  std::optional<T> fromBody;
  std::string error;
  std::string bodyError;
  try {
    first = decode<T>(input);
  } catch (const DecodingError& e) {
    error = e.what();
  }
  try {
    fromBody = decode<T>(body);
  } catch (const DecodingError& e) {
    bodyError = e.what();
  }
  if (first.has_value() != fromBody.has_value() || error != bodyError) {
    throw RoundTripMismatch("a std::string body decodes unlike its view\nview:   " + (first ? "decoded" : error) +
                            "\nstring: " + (fromBody ? "decoded" : bodyError));
  }
  if (!first) return false;
  const std::string text = encode(*first);
  if (encode(*fromBody) != text) throw RoundTripMismatch("a std::string body decodes unlike its view");
  T second{};
  try {
    second = decode<T>(text);
  } catch (const DecodingError& e) {
    throw RoundTripMismatch("the encoding of a decoded value does not decode: " + std::string(e.what()) +
                            "\nencoded: " + text);
  }
  std::string written = text;
  if constexpr (std::equality_comparable<T>) {
    if (!(second == *first)) {
      const std::string settled = encode(second);
      if (decode<AnyCodableValue>(settled) != decode<AnyCodableValue>(text)) {
        throw RoundTripMismatch("the value decoded again differs\nencoded: " + text);
      }
      if (!(decode<T>(settled) == second))
        throw RoundTripMismatch("the value decoded again differs\nencoded: " + settled);
      written = settled;
    }
  }
  const std::string again = encode(decode<T>(written));
  if (again != written) {
    throw RoundTripMismatch("the encoding is not stable\nfirst:  " + written + "\nsecond: " + again);
  }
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
