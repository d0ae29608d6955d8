/*
 * Checks a value type that can hold any JSON and remembers which kind it read. Decoding picks a
 * kind for each value, nested ones included, and encoding writes it back by that kind. The two
 * directions treat numbers differently: one too large for a double is read as null, while a
 * non-finite double built in code makes encoding throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::expectRoundTrip;
using Kind = PromptBarAnyCodable::Kind;

TEST(PromptBarAnyCodable, EachJsonKindKeepsItsKind) {
  // The two long numbers mark the edge of a 64-bit integer: -9223372036854775808 is the smallest
  // that fits, and 9223372036854775808 is one above the largest, so it becomes a double and is
  // written with ".0".
  const struct {
    const char* json;
    Kind kind;
    const char* written;
  } cases[] = {
      {"true", Kind::bool_, "true"},
      {"false", Kind::bool_, "false"},
      {"1", Kind::int_, "1"},
      {"-9223372036854775808", Kind::int_, "-9223372036854775808"},
      {"2.5", Kind::double_, "2.5"},
      {"9223372036854775808", Kind::double_, "9223372036854775808.0"},
      {"1.0", Kind::int_, "1"},  // the reader's integer rule decides
      {R"("12")", Kind::string, R"("12")"},
      {"null", Kind::null, "null"},
      {"[]", Kind::list, "[]"},
      {"{}", Kind::map, "{}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto v = decode<PromptBarAnyCodable>(c.json);
    EXPECT_EQ(v.kind(), c.kind);
    EXPECT_EQ(encode(v), c.written);
  }
  EXPECT_EQ(decode<PromptBarAnyCodable>("true"), PromptBarAnyCodable::bool_(true));
  // Equality takes the kind into account, so the integer 1 is not the same as true.
  EXPECT_NE(decode<PromptBarAnyCodable>("1"), PromptBarAnyCodable::bool_(true));
}

TEST(PromptBarAnyCodable, NestedValuesKeepTheirKindsAndOrder) {
  expectRoundTrip<PromptBarAnyCodable>(R"([true,1,2.5,"s",null,[false,[]],{"a":null,"b":{"c":[1]}}])");
  const auto v = decode<PromptBarAnyCodable>(R"({"x":null,"y":[1,"1"]})");
  const auto& map = std::get<PromptBarAnyCodable::Map>(v.value);
  EXPECT_EQ(map.at("x").kind(), Kind::null);  // a null member stays, as null
  const auto& list = std::get<PromptBarAnyCodable::List>(map.at("y").value);
  EXPECT_EQ(list.at(0).kind(), Kind::int_);
  EXPECT_EQ(list.at(1).kind(), Kind::string);
  EXPECT_EQ(encode(v), R"({"x":null,"y":[1,"1"]})");
}

TEST(PromptBarAnyCodable, NeverFailsOnANumberNoDoubleHolds) {
  // No reading takes such a number, so it is the null marker, in place;
  // the values around it stand.
  EXPECT_EQ(decode<PromptBarAnyCodable>("1e400").kind(), Kind::null);
  EXPECT_EQ(encode(decode<PromptBarAnyCodable>(R"({"a":[1,-1e400,"s"],"b":2.5})")), R"({"a":[1,null,"s"],"b":2.5})");
  // The library's general JSON value fails as a whole instead.
  testing::expectDecodeError<AnyCodableValue>(R"({"a":[1,-1e400]})", DecodingError::Kind::dataCorrupted, "");
}

TEST(PromptBarAnyCodable, BuiltValuesEncodeAndOnlyNonFiniteNumbersFail) {
  // Keys are written in sorted order, not in the order given here, and a default-constructed value
  // is null.
  const auto built = PromptBarAnyCodable::map({{"on", PromptBarAnyCodable{true}},
                                               {"n", PromptBarAnyCodable{std::int64_t{-3}}},
                                               {"d", PromptBarAnyCodable{0.5}},
                                               {"s", PromptBarAnyCodable{std::string("t")}},
                                               {"z", PromptBarAnyCodable{}}});
  EXPECT_EQ(encode(built), R"({"d":0.5,"n":-3,"on":true,"s":"t","z":null})");
  // JSON has no form for infinity or NaN, so one such entry fails the whole list, the valid 1
  // included.
  EXPECT_THROW(
      encode(PromptBarAnyCodable::list(
          {PromptBarAnyCodable::int_(1), PromptBarAnyCodable::double_(std::numeric_limits<double>::infinity())})),
      EncodingError);
  EXPECT_THROW(encode(PromptBarAnyCodable::double_(std::nan(""))), EncodingError);
}

}  // namespace
}  // namespace velk
