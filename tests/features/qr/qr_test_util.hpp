#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>

namespace velk::qrtest {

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

// Decoding then encoding gives back exactly `json` (key order included).
template <class T>
void expectRoundTrip(std::string_view json) {
  SCOPED_TRACE(std::string(json));
  T value = decode<T>(json);
  std::string written = encode(value);
  EXPECT_EQ(written, json);
  EXPECT_EQ(decode<T>(written), value);
}

// Two JSON texts hold the same value, whatever the order of object members.
inline void expectSameJson(std::string_view actual, std::string_view expected) {
  EXPECT_EQ(decode<AnyCodableValue>(actual), decode<AnyCodableValue>(expected)) << actual << "\nvs\n" << expected;
}

// One expected decoding failure: the kind, the coding path and, where the
// library fixes it, the description.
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

}  // namespace velk::qrtest
