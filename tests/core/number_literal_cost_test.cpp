// Finding the literal of a number as the text wrote it (integral doubles
// read as integers, integral doubles in the JSON value types) costs one walk
// over the text at most, whatever order the numbers are read in: records
// read their keys in their own order, and texts give them in theirs, with
// repeated keys whose last value is read first.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>
#include <velk/features/qr/param_nodes.hpp>

namespace velk {
namespace {

std::string list(std::size_t n, const std::string& item) {
  std::string text = "[";
  for (std::size_t i = 0; i < n; ++i) text += item + ",";
  text.back() = ']';
  return text;
}

TEST(NumberLiteralCost, OneWalkOverTheTextInAnyReadingOrder) {
  const struct {
    const char* name;
    std::string item;
    std::function<void(const std::string&)> check;
  } cases[] = {
      // The key table reads "depth" before "field_order".
      {"flat rows, field order before depth", R"({"id":"p","key":"k","type":"t","field_order":1.0,"depth":2.0})",
       [](const std::string& text) {
         const auto rows = decode<std::vector<FlatParamNode>>(text);
         EXPECT_EQ(rows.back().fieldOrder, 1);
         EXPECT_EQ(rows.back().depth, 2);
       }},
      {"flat rows, exponents", R"({"depth":7e0,"field_order":70e-1,"id":"p","key":"k","type":"t"})",
       [](const std::string& text) {
         const auto rows = decode<std::vector<FlatParamNode>>(text);
         EXPECT_EQ(rows.back().fieldOrder, 7);
       }},
      // The last "a" is read at the place of the first, before "b".
      {"JSON values, a repeated key", R"({"a":0,"b":1.0,"a":2.0})",
       [](const std::string& text) {
         const auto values = decode<std::vector<AnyCodableValue>>(text);
         const auto& object = std::get<AnyCodableValue::Object>(values.back().value);
         EXPECT_EQ(object.at("a"), AnyCodableValue::int_(2));
         EXPECT_EQ(object.at("b"), AnyCodableValue::int_(1));
       }},
      {"prompt bar values, a repeated key", R"({"a":0,"b":1.0,"a":2.0})",
       [](const std::string& text) {
         const auto values = decode<std::vector<PromptBarAnyCodable>>(text);
         const auto& map = std::get<PromptBarAnyCodable::Map>(values.back().value);
         EXPECT_EQ(map.at("a"), PromptBarAnyCodable::int_(2));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t n : {1u, 1000u, 8000u}) {
      SCOPED_TRACE(n);
      const std::string text = list(n, c.item);
      const std::size_t before = detail::numberLiteralBytesWalked();
      c.check(text);
      const std::size_t walked = detail::numberLiteralBytesWalked() - before;
      EXPECT_GT(walked, 0u);
      EXPECT_LE(walked, text.size());
    }
  }
}

}  // namespace
}  // namespace velk
