#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include <velk/core/record.hpp>
#include <velk/envelope/json_value.hpp>

namespace json_value_test {
namespace {

using V = velk::AnyCodableValue;
using Kind = velk::DecodingError::Kind;

TEST(AnyCodableValue, AttemptOrderPicksTheCase) {
  const std::pair<const char*, V> cases[] = {
      {"null", V::null()},
      {"true", V::bool_(true)},
      {"false", V::bool_(false)},
      {"1", V::int_(1)},
      {"-1", V::int_(-1)},
      {"1.5", V::double_(1.5)},
      {R"("1")", V::string("1")},
      {R"("")", V::string("")},
      {"[]", V::array({})},
      {"{}", V::object({})},
      {"9223372036854775807", V::int_(std::numeric_limits<std::int64_t>::max())},
      {"-9223372036854775808", V::int_(std::numeric_limits<std::int64_t>::min())},
      {"9223372036854775808", V::double_(9223372036854775808.0)},
      {"-9223372036854775809", V::double_(-9223372036854775809.0)},
      {"1234567890123456789012345", V::double_(1234567890123456789012345.0)},
      {"1e300", V::double_(1e300)},
      // The reader's integer rule: an integral number within range reads as
      // an integer whatever its spelling.
      {"1.0", V::int_(1)},
      {"1e2", V::int_(100)},
      {"-0.0", V::int_(0)},
      // The literal's exact value decides, not the double it is near.
      {"9007199254740993.0", V::int_(9007199254740993)},
      {"9223372036854775807.0", V::int_(std::numeric_limits<std::int64_t>::max())},
      {"-9223372036854775808e0", V::int_(std::numeric_limits<std::int64_t>::min())},
      {"9223372036854775808.0", V::double_(9223372036854775808.0)},
      {"1.0000000000000000001", V::double_(1.0)},
  };
  for (const auto& [json, expected] : cases) {
    auto v = velk::decode<V>(json);
    EXPECT_EQ(v, expected) << json;
    EXPECT_EQ(v.kind(), expected.kind()) << json;
  }
}

TEST(AnyCodableValue, NestedStructureRoundTrips) {
  auto v = velk::decode<V>(R"({"k":[1,"s",null,{"b":true}],"n":null,"z":{}})");
  const V expected =
      V::object({{"k", V::array({V::int_(1), V::string("s"), V::null(), V::object({{"b", V::bool_(true)}})})},
                 {"n", V::null()},
                 {"z", V::object({})}});
  EXPECT_EQ(v, expected);
  ASSERT_EQ(v.kind(), V::Kind::object);
  const auto& members = std::get<V::Object>(v.value);
  EXPECT_EQ(members.at("k").kind(), V::Kind::array);
  EXPECT_EQ(std::get<V::Array>(members.at("k").value)[3].kind(), V::Kind::object);
  // Explicit nulls are written as members and elements, never dropped.
  EXPECT_EQ(velk::encode(v), R"({"k":[1,"s",null,{"b":true}],"n":null,"z":{}})");
  EXPECT_EQ(velk::decode<V>(velk::encode(v)), v);
  EXPECT_EQ(velk::encode(V::null()), "null");
  // Duplicate keys: the last one wins.
  EXPECT_EQ(velk::decode<V>(R"({"a":1,"a":[2]})"), V::object({{"a", V::array({V::int_(2)})}}));
}

TEST(AnyCodableValue, WritesEachCase) {
  EXPECT_EQ(velk::encode(V::int_(-7)), "-7");
  EXPECT_EQ(velk::encode(V::double_(1.5)), "1.5");
  EXPECT_EQ(velk::encode(V::bool_(false)), "false");
  EXPECT_EQ(velk::encode(V::string("a\"b")), R"("a\"b")");
  EXPECT_EQ(velk::encode(V::array({V::int_(2), V::int_(1)})), "[2,1]");
  // An integral double keeps its fraction on writing; reading it back gives
  // an int under the reader's integer rule.
  EXPECT_EQ(velk::encode(V::double_(1.0)), "1.0");
  EXPECT_EQ(velk::decode<V>(velk::encode(V::double_(1.0))), V::int_(1));
  EXPECT_EQ(velk::decode<V>(velk::encode(V::double_(0.1))), V::double_(0.1));
  EXPECT_THROW(velk::encode(V::double_(std::nan(""))), velk::EncodingError);
  EXPECT_THROW(velk::encode(V::string("\xff")), velk::EncodingError);
  EXPECT_THROW(velk::encode(V::object({{"\xc3", V::null()}})), velk::EncodingError);
}

TEST(AnyCodableValue, Equality) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const V nanValue = V::double_(nan);
  const V nanCopy = nanValue;
  EXPECT_FALSE(nanValue == nanCopy);
  struct Case {
    const char* name;
    V a, b;
    bool equal;
  };
  const Case cases[] = {
      {"int 1 and double 1.0", V::int_(1), V::double_(1.0), false},
      {"zero and negative zero", V::double_(0.0), V::double_(-0.0), true},
      {"string 1 and int 1", V::string("1"), V::int_(1), false},
      {"false and int 0", V::bool_(false), V::int_(0), false},
      {"null and empty object", V::null(), V::object({}), false},
      {"empty array and empty object", V::array({}), V::object({}), false},
      {"null and null", V::null(), V::null(), true},
      {"objects in different member orders", velk::decode<V>(R"({"a":1,"b":[true]})"),
       velk::decode<V>(R"({"b":[true],"a":1})"), true},
      {"objects with a member more", velk::decode<V>(R"({"a":1})"), velk::decode<V>(R"({"a":1,"b":null})"), false},
      {"arrays in different orders", velk::decode<V>("[1,2]"), velk::decode<V>("[2,1]"), false},
      {"arrays of different lengths", velk::decode<V>("[1]"), velk::decode<V>("[1,1]"), false},
      {"nested NaN", V::array({V::double_(nan)}), V::array({V::double_(nan)}), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a == c.b, c.equal) << c.name;
    EXPECT_EQ(c.b == c.a, c.equal) << c.name;
  }
}

struct Holder {
  V data;
  std::optional<V> extra;
};
VELK_RECORD(Holder, required("data", &Holder::data), optional("extra", &Holder::extra))

TEST(AnyCodableValue, AsAMemberAndWhereReadingFails) {
  // It holds null, so a required key with null is a value; an optional key
  // with null is absent.
  auto h = velk::decode<Holder>(R"({"data":null,"extra":null})");
  EXPECT_EQ(h.data, V::null());
  EXPECT_FALSE(h.extra);
  EXPECT_EQ(velk::encode(h), R"({"data":null})");
  try {
    velk::decode<Holder>(R"({"extra":1})");
    ADD_FAILURE();
  } catch (const velk::DecodingError& e) {
    EXPECT_EQ(e.kind(), Kind::keyNotFound);
    EXPECT_EQ(e.pathString(), "data");
  }
  // A number no double holds fails the value that was asked for, at its
  // path ("Unsupported JSON value"); what the reader refuses (invalid text)
  // fails for the whole document at its root.
  const std::pair<const char*, const char*> refused[] = {
      {R"({"data":[1e400]})", "data"},
      {R"({"data":{"a":[0,{"b":-1e400}]}})", "data"},
      {R"({"data":"\ud800"})", ""},
      {R"({"data":[1,]})", ""},
  };
  for (const auto& [json, path] : refused) {
    try {
      velk::decode<Holder>(json);
      ADD_FAILURE() << json;
    } catch (const velk::DecodingError& e) {
      EXPECT_EQ(e.kind(), Kind::dataCorrupted) << json;
      EXPECT_EQ(e.pathString(), path) << json;
    }
  }
  // Deep values read and write back.
  const std::string deep = std::string(velk::kJsonNestingLimit, '[') + "1" + std::string(velk::kJsonNestingLimit, ']');
  EXPECT_EQ(velk::encode(velk::decode<V>(deep)), deep);
}

}  // namespace
}  // namespace json_value_test
