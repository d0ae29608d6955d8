#pragma once

// Table-driven decoding cases for the sync records: each case decodes a JSON
// text as one record type and either re-encodes it (compared structurally
// with the expected text) or expects a decoding error of a given kind at a
// given coding path.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>

namespace velk::testing {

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
};

inline CodecCase ok(const char* what, RoundTrip codec, std::string input, std::string output) {
  return CodecCase{what, std::move(codec), withUuids(std::move(input)), withUuids(std::move(output))};
}
inline CodecCase fails(const char* what, RoundTrip codec, std::string input, DecodingError::Kind kind,
                       std::string path) {
  return CodecCase{what, std::move(codec), withUuids(std::move(input)), std::nullopt, kind, std::move(path)};
}

inline void expectSameJson(const std::string& actual, const std::string& expected) {
  EXPECT_TRUE(decode<AnyCodableValue>(actual) == decode<AnyCodableValue>(expected))
      << "actual:   " << actual << "\nexpected: " << expected;
}

inline void runCases(const std::vector<CodecCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ": " + c.input);
    if (c.output) {
      std::string encoded;
      ASSERT_NO_THROW(encoded = c.codec(c.input));
      expectSameJson(encoded, *c.output);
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
