#pragma once

// Assertions shared by the homework helper's tests.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include <velk/core/enum.hpp>
#include <velk/features/homework_helper/homework_helper_constants.hpp>

#include "support/json_testing.hpp"

namespace velk::testing {

// Each case reads and writes exactly its text and hashes as it; the text in
// the other letter case, with a trailing blank, or the case name `caseName`
// is no value and no JSON value (dataCorrupted).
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

    // The text in the other letter case: upper case, or lower case for a
    // text that is upper case already.
    std::string otherCase = text;
    for (char& c : otherCase) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (otherCase == text) {
      for (char& c : otherCase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const std::string& wrong : {otherCase, text + " ", std::string(caseName)}) {
      EXPECT_EQ(fromRawValue<E>(wrong), std::nullopt) << wrong;
      expectDecodeError<E>("\"" + wrong + "\"", DecodingError::Kind::dataCorrupted, "");
    }
  }
}

// `call` throws HomeworkHelperMapperError of `kind` with `detail`, and its
// description is "HomeworkHelperMapperError: <case> (<detail>)".
inline void expectMapperError(const std::function<void()>& call, HomeworkHelperMapperError::Kind kind,
                              const std::string& detail) {
  using Kind = HomeworkHelperMapperError::Kind;
  try {
    call();
    ADD_FAILURE() << "no HomeworkHelperMapperError, expected: " << detail;
  } catch (const HomeworkHelperMapperError& e) {
    EXPECT_EQ(e.kind(), kind);
    EXPECT_EQ(e.detail(), detail);
    const char* caseName = kind == Kind::missingRequiredField ? "missingRequiredField"
                           : kind == Kind::invalidFieldType   ? "invalidFieldType"
                                                              : "unexpectedWidgetState";
    EXPECT_EQ(std::string(e.what()), "HomeworkHelperMapperError: " + std::string(caseName) + " (" + detail + ")");
    EXPECT_EQ(e.errorDescription(), e.what());
  }
}

}  // namespace velk::testing
