#pragma once

// Assertions shared by the homework helper's tests.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include <velk/core/enum.hpp>

#include "support/json_testing.hpp"

namespace velk::testing {

// Each case reads and writes exactly its text, hashes as it, and the text in
// upper case, with a trailing blank or the case name of `caseName` is no
// value and no JSON value (dataCorrupted).
template <class E>
void expectExactRawValues(std::initializer_list<std::pair<E, const char*>> cases, const char* caseName) {
  for (auto [value, raw] : cases) {
    SCOPED_TRACE(raw);
    const std::string text(raw);
    EXPECT_EQ(rawValue(value), text);
    EXPECT_EQ(fromRawValue<E>(text), value);
    EXPECT_EQ(decode<E>("\"" + text + "\""), value);
    EXPECT_EQ(encode(value), "\"" + text + "\"");
    EXPECT_EQ(std::hash<E>{}(value), std::hash<std::string_view>{}(text));

    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& wrong : {upper, text + " ", std::string(caseName)}) {
      EXPECT_EQ(fromRawValue<E>(wrong), std::nullopt) << wrong;
      expectDecodeError<E>("\"" + wrong + "\"", DecodingError::Kind::dataCorrupted, "");
    }
  }
}

}  // namespace velk::testing
