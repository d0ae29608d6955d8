#pragma once

// Assertions shared by the codec tests: JSON comparison (member order
// included unless a call says otherwise), exact round trips, and tables of
// expected decoding failures (kind, coding path and, where the library fixes
// it, the description).

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>

#include "support/json_order.hpp"

namespace velk::testing {

// Two JSON texts hold the same value, white space aside. Records write their
// keys in key-list order, so by default object members must come in the same
// order too; JsonOrder::unordered, named at the call, is for JSON maps that
// declare no order among their members.
// A failure is reported at the call.
inline void expectSameJson(std::string_view actual, std::string_view expected, JsonOrder order = JsonOrder::exact,
                           std::source_location at = std::source_location::current()) {
  const std::string difference = jsonDifference(actual, expected, order);
  if (!difference.empty()) {
    ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
        << difference << "\nactual:   " << actual << "\nexpected: " << expected;
  }
}

// `json` reads as the JSON value `expected` (member order aside, as JSON
// values compare). A failure is reported at the call with the first
// difference and both texts, not the values' bytes.
inline void expectJsonValue(std::string_view json, const AnyCodableValue& expected,
                            std::source_location at = std::source_location::current()) {
  std::string difference;
  try {
    if (decode<AnyCodableValue>(json) == expected) return;
  } catch (const DecodingError& e) {
    difference = std::string("the actual text does not read: ") + e.what();
  }
  const std::string written = encode(expected);
  if (difference.empty()) difference = jsonDifference(json, written, JsonOrder::unordered);
  // What the values tell apart and the texts do not: the exact comparison.
  if (difference.empty()) difference = jsonDifference(json, written, JsonOrder::exact);
  ADD_FAILURE_AT(at.file_name(), static_cast<int>(at.line()))
      << difference << "\nactual:   " << json << "\nexpected: " << written;
}

// The error that decoding `json` as T raises; records a test failure when it
// decodes.
template <class T>
DecodingError decodeFailure(std::string_view json) {
  try {
    (void)decode<T>(json);
  } catch (const DecodingError& e) {
    return e;
  }
  ADD_FAILURE() << "decoded without error: " << json;
  return DecodingError(DecodingError::Kind::dataCorrupted, {}, "<no error>");
}

// Decoding `json` as T must fail with `kind` at `path`.
template <class T>
void expectDecodeError(std::string_view json, DecodingError::Kind kind, std::string_view path) {
  SCOPED_TRACE(std::string(json));
  DecodingError e = decodeFailure<T>(json);
  EXPECT_EQ(e.kind(), kind) << e.what();
  EXPECT_EQ(e.pathString(), path) << e.what();
}

// Decoding then encoding gives back exactly `json` (key order included);
// for a type with equality, decoding that text again gives an equal value.
template <class T>
void expectRoundTrip(std::string_view json) {
  SCOPED_TRACE(std::string(json));
  T value = decode<T>(json);
  std::string written = encode(value);
  EXPECT_EQ(written, json);
  if constexpr (std::equality_comparable<T>) {
    EXPECT_EQ(decode<T>(written), value);
  } else {
    EXPECT_EQ(encode(decode<T>(written)), written);
  }
}

// One expected decoding failure of a known type.
struct Failure {
  const char* json;
  DecodingError::Kind kind;
  const char* path;
  const char* description = nullptr;
};

template <class T>
void expectFailures(std::initializer_list<Failure> failures) {
  for (const auto& f : failures) {
    SCOPED_TRACE(f.json);
    DecodingError e = decodeFailure<T>(f.json);
    EXPECT_EQ(e.kind(), f.kind) << e.what();
    EXPECT_EQ(e.pathString(), f.path) << e.what();
    if (f.description) {
      EXPECT_EQ(e.debugDescription(), f.description);
    }
  }
}

// One expected decoding failure, for tables that mix record types.
struct DecodingFailure {
  const char* name;
  std::function<void()> decodeIt;
  DecodingError::Kind kind;
  std::string path;
};

template <class T>
std::function<void()> decoding(std::string json) {
  return [json = std::move(json)] { (void)decode<T>(json); };
}

inline void expectFailures(std::initializer_list<DecodingFailure> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.decodeIt();
      ADD_FAILURE() << "decoded without error";
    } catch (const DecodingError& e) {
      EXPECT_EQ(e.kind(), c.kind) << e.what();
      EXPECT_EQ(e.pathString(), c.path) << e.what();
    }
  }
}

// --- tables of round trips and failures over several record types ---------

// A JSON array of elements already written as JSON: "[a,b,c]".
inline std::string jsonArray(std::initializer_list<std::string> elements) {
  std::string out(1, '[');
  for (const std::string& element : elements) {
    if (out.size() > 1) out += ',';
    out += element;
  }
  out += ']';
  return out;
}

inline constexpr const char* kUuidLower = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";
inline constexpr const char* kUuidUpper = "3F2504E0-4F89-11D3-9A0C-0305E82C3301";

// Replaces "@u" with a lower-case UUID text and "@U" with its upper-case
// form, which is how every UUID is written back.
inline std::string withUuids(std::string text) {
  for (auto [mark, uuid] : {std::pair{"@u", kUuidLower}, std::pair{"@U", kUuidUpper}}) {
    for (auto pos = text.find(mark); pos != std::string::npos; pos = text.find(mark, pos)) {
      text.replace(pos, 2, uuid);
    }
  }
  return text;
}

using RoundTrip = std::function<std::string(std::string_view)>;

template <class T>
RoundTrip roundTrip() {
  return [](std::string_view json) { return encode(decode<T>(json)); };
}

struct CodecCase {
  const char* what;
  RoundTrip codec;
  std::string input;
  // The re-encoded value; absent when decoding must fail.
  std::optional<std::string> output;
  DecodingError::Kind kind = DecodingError::Kind::dataCorrupted;
  std::string path = {};
  JsonOrder order = JsonOrder::exact;
};

inline CodecCase ok(const char* what, RoundTrip codec, std::string input, std::string output) {
  return CodecCase{what, std::move(codec), withUuids(std::move(input)), withUuids(std::move(output))};
}
// As ok(), for an output whose objects are JSON maps without an order.
inline CodecCase okInAnyOrder(const char* what, RoundTrip codec, std::string input, std::string output) {
  CodecCase c = ok(what, std::move(codec), std::move(input), std::move(output));
  c.order = JsonOrder::unordered;
  return c;
}
inline CodecCase fails(const char* what, RoundTrip codec, std::string input, DecodingError::Kind kind,
                       std::string path) {
  return CodecCase{what, std::move(codec), withUuids(std::move(input)), std::nullopt, kind, std::move(path)};
}

inline void runCases(const std::vector<CodecCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.input);
    if (c.output) {
      std::string encoded;
      ASSERT_NO_THROW(encoded = c.codec(c.input));
      expectSameJson(encoded, *c.output, c.order);
    } else {
      try {
        c.codec(c.input);
        ADD_FAILURE() << "decoded, expected " << kindName(c.kind) << " at " << c.path;
      } catch (const DecodingError& e) {
        EXPECT_EQ(e.kind(), c.kind) << e.what();
        EXPECT_EQ(e.pathString(), c.path) << e.what();
      }
    }
  }
}

}  // namespace velk::testing
