/*
 * Checks how widget parameters and their options are read from JSON and written back. Decoding
 * accepts keys in any order, while encoding writes them in one fixed order and leaves out optional
 * fields that hold nothing. When an input has several faults, the order in which fields are read
 * decides which error is reported, so reordering the reads changes what these tests see.
 */
#include <gtest/gtest.h>

#include <velk/envelope/widget_params.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::decoding;
using Kind = DecodingError::Kind;

// Absent and null values both decode to no value, whereas false and the empty string are real
// values that must survive a round trip.
TEST(WidgetParams, ValueParamsKeepAbsentNullAndEmptyApart) {
  auto noValue = decode<WidgetBooleanParam>(R"({"display_name":"D","required":true,"type":"toggle","key":"k"})");
  EXPECT_FALSE(noValue.value);
  EXPECT_EQ(encode(noValue), R"({"key":"k","type":"toggle","required":true,"display_name":"D"})");

  EXPECT_FALSE(
      decode<WidgetBooleanParam>(R"({"key":"k","type":"t","value":null,"display_name":"D","required":false})").value);
  EXPECT_FALSE(
      decode<WidgetStringParam>(R"({"key":"k","type":"t","value":null,"display_name":"D","required":false})").value);

  auto on = decode<WidgetBooleanParam>(R"({"key":"k","type":"t","value":false,"display_name":"D","required":false})");
  // Compares the optional with false instead of testing it for truth: an empty optional is not
  // equal to false, so this passes only if a value is held and that value is false.
  EXPECT_EQ(on.value, false);
  EXPECT_EQ(encode(on), R"({"key":"k","type":"t","value":false,"required":false,"display_name":"D"})");

  auto empty = decode<WidgetStringParam>(R"({"key":"k","type":"t","value":"","display_name":"D","required":true})");
  EXPECT_EQ(empty.value, "");
  EXPECT_EQ(encode(empty), R"({"key":"k","type":"t","value":"","required":true,"display_name":"D"})");
  // The initialiser gives the display name before the required flag, but the encoded text has them
  // the other way round. Member order and key order are separate here.
  EXPECT_EQ(encode(WidgetStringParam{"k", "t", std::nullopt, "D", false}),
            R"({"key":"k","type":"t","required":false,"display_name":"D"})");
}

TEST(WidgetParams, OptionsParam) {
  // The extra "key" and "type" in the input are ignored, and they are gone when the parameter is
  // encoded again. An empty list is valid and is still written as [].
  auto empty = decode<WidgetOptionsParam>(R"({"display_name":"D","required":false,"values":[],"key":"x","type":"y"})");
  EXPECT_TRUE(empty.values.empty());
  EXPECT_EQ(encode(empty), R"({"required":false,"values":[],"display_name":"D"})");

  // The three options cover an icon that is absent, null and given, in that order.
  auto options = decode<WidgetOptionsParam>(
      R"({"display_name":"Size","required":true,"values":[
           {"key":"s","type":"option","value":"small","display_name":"Small","required":false},
           {"key":"l","type":"option","value":"large","display_name":"Large","required":true,"icon":null},
           {"key":"m","type":"option","value":"medium","display_name":"Medium","required":false,"icon":"i-1"}]})");
  // Stops the test here if the count is wrong, because the lines below index the list.
  ASSERT_EQ(options.values.size(), 3u);
  EXPECT_EQ(options.values[0].key, "s");
  EXPECT_FALSE(options.values[0].icon);
  EXPECT_FALSE(options.values[1].icon);
  EXPECT_EQ(options.values[2].icon, "i-1");
  // The null icon from the input is dropped on encoding. When an icon is present, as in the next
  // check, it is written between "required" and "display_name".
  EXPECT_EQ(encode(options.values[1]),
            R"({"key":"l","type":"option","value":"large","required":true,"display_name":"Large"})");
  EXPECT_EQ(encode(options.values[2]),
            R"({"key":"m","type":"option","value":"medium","required":false,"icon":"i-1","display_name":"Medium"})");
}

TEST(WidgetParams, DecodingFailures) {
  // Builds an option from a fixed start plus the given text, which must bring its own leading
  // comma: ,"required":true gives {"key":"k","type":"t","value":"v","required":true}.
  const auto option = [](const char* extra) {
    return std::string(R"({"key":"k","type":"t","value":"v")") + extra + "}";
  };
  // Several inputs have two faults on purpose, to pin the read order: a wrong "required" or "icon"
  // is reported although "display_name" is missing too. Errors inside a list carry a zero-based
  // index, so with a good first option and a second one lacking its name the path is
  // values[1].display_name, and no partial list is returned.
  testing::expectFailures({
      {"Boolean value given as a string",
       decoding<WidgetBooleanParam>(R"({"key":"k","type":"t","value":"true","display_name":"D","required":true})"),
       Kind::typeMismatch, "value"},
      {"string value given as a number",
       decoding<WidgetStringParam>(R"({"key":"k","type":"t","value":5,"display_name":"D","required":true})"),
       Kind::typeMismatch, "value"},
      {"required null", decoding<WidgetStringParam>(R"({"key":"k","type":"t","display_name":"D","required":null})"),
       Kind::valueNotFound, "required"},
      {"parameter without display name", decoding<WidgetBooleanParam>(R"({"key":"k","type":"t","required":true})"),
       Kind::keyNotFound, "display_name"},
      // "required" is read before "display_name".
      {"key order decides the first error", decoding<WidgetBooleanParam>(R"({"key":"k","type":"t","required":"yes"})"),
       Kind::typeMismatch, "required"},
      {"option without display name", decoding<WidgetOptionValue>(option(R"(,"required":true)")), Kind::keyNotFound,
       "display_name"},
      {"option icon of the wrong type read before display name",
       decoding<WidgetOptionValue>(option(R"(,"required":true,"icon":3)")), Kind::typeMismatch, "icon"},
      {"options without values", decoding<WidgetOptionsParam>(R"({"display_name":"D","required":true})"),
       Kind::keyNotFound, "values"},
      {"options without display name", decoding<WidgetOptionsParam>(R"({"required":true,"values":[]})"),
       Kind::keyNotFound, "display_name"},
      {"a bad option fails the whole parameter",
       decoding<WidgetOptionsParam>(
           R"({"display_name":"D","required":true,"values":[{"key":"k","type":"t","value":"v","display_name":"A","required":true},{"key":"k","type":"t","value":"v","required":true}]})"),
       Kind::keyNotFound, "values[1].display_name"},
      {"values not a list", decoding<WidgetOptionsParam>(R"({"display_name":"D","required":true,"values":{}})"),
       Kind::typeMismatch, "values"},
  });
}

}  // namespace
}  // namespace velk
