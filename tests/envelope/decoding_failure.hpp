/*
 * Table-driven checks of failing decodes: decoding() packs a JSON text and target type into a
 * callable, which expectFailures() runs to compare the thrown error's kind and path.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include <velk/core/json.hpp>

namespace velk::testing {

// One input that must fail to decode, with the error it must give.
struct DecodingFailure {
  const char* name;
  std::function<void()> decodeIt;
  DecodingError::Kind kind;
  std::string path;
};

template <class T>
std::function<void()> decoding(std::string json) {
  // The closure owns the text, so it can run later.
  return [json = std::move(json)] { (void)decode<T>(json); };
}

inline void expectFailures(std::initializer_list<DecodingFailure> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.decodeIt();
      // Non-fatal, so later cases still run; an exception other than DecodingError ends the loop.
      ADD_FAILURE() << "decoded without error";
    } catch (const DecodingError& e) {
      EXPECT_EQ(kindName(e.kind()), kindName(c.kind)) << e.what();
      EXPECT_EQ(e.pathString(), c.path) << e.what();
    }
  }
}

}  // namespace velk::testing
