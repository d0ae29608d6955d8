// The JSON comparison every exact test relies on: a slip here would weaken
// every comparison at once, so each rule it keeps has a row that differs
// only in that rule.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "support/json_order.hpp"
#include "support/json_testing.hpp"

namespace velk::testing {
namespace {

struct Comparison {
  const char* actual;
  const char* expected;
  JsonOrder order;
  std::string difference;  // empty: the two hold the same value
};

TEST(JsonDifference, NamesTheFirstPlaceTheTwoValuesDiffer) {
  const Comparison cases[] = {
      // White space aside, the same value.
      {R"({"a": [1, 2.5, "x", true, null]})", R"({"a":[1,2.5,"x",true,null]})", JsonOrder::exact, ""},
      // Member names count, in both comparisons.
      {R"({"a":1})", R"({"b":1})", JsonOrder::exact, R"(member 0 of the root is "a", expected "b")"},
      {R"({"a":1})", R"({"b":1})", JsonOrder::unordered, R"(the root lacks "b")"},
      {R"({"a":1,"b":2})", R"({"a":1})", JsonOrder::unordered, R"(the root has the extra member "b")"},
      // Member order counts only in the exact comparison.
      {R"({"a":1,"b":2})", R"({"b":2,"a":1})", JsonOrder::exact, R"(member 0 of the root is "a", expected "b")"},
      {R"({"a":1,"b":2})", R"({"b":2,"a":1})", JsonOrder::unordered, ""},
      {R"({"a":1})", R"({"a":1,"b":2})", JsonOrder::exact, "the root has 1 members, expected 2"},
      // An integral double is not an integer where the writer's text counts.
      {"5", "5.0", JsonOrder::exact, "the numbers differ at the root: 5 and 5.000000"},
      {"5", "5.0", JsonOrder::unordered, ""},
      {R"({"n":[5]})", R"({"n":[6]})", JsonOrder::unordered, "the numbers differ at n[0]: 5 and 6"},
      // Values below the members and elements, with their paths.
      {R"({"a":{"b":[1,"x"]}})", R"({"a":{"b":[1,"y"]}})", JsonOrder::exact, "the texts differ at a.b[1]"},
      {"[1,2]", "[1]", JsonOrder::exact, "the root has 2 elements, expected 1"},
      {"[true]", "[false]", JsonOrder::exact, "the Booleans differ at [0]"},
      {"null", "0", JsonOrder::exact, "the kinds of value differ at the root"},
      {"\"1\"", "1", JsonOrder::unordered, "the kinds of value differ at the root"},
      // Not JSON on either side is a difference too.
      {"{", "{}", JsonOrder::exact, "the actual text is not JSON"},
      {"{}", "[", JsonOrder::exact, "the expected text is not JSON"},
  };
  for (const Comparison& c : cases) {
    SCOPED_TRACE(std::string(c.actual) + " vs " + c.expected);
    EXPECT_EQ(jsonDifference(c.actual, c.expected, c.order), c.difference);
  }
}

TEST(ExpectSameJson, FailsAtTheCallWithTheDifferenceAndBothTexts) {
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    expectSameJson(R"({"a":1,"b":2})", R"({"b":2,"a":1})");
    expectSameJson(R"({"a":1,"b":2})", R"({"b":2,"a":1})", JsonOrder::unordered);
    expectSameJson("5", "5.0");
  }
  ASSERT_EQ(failures.size(), 2);
  EXPECT_EQ(std::string(failures.GetTestPartResult(0).file_name()), __FILE__);
  EXPECT_EQ(std::string(failures.GetTestPartResult(0).message()),
            "Failed\nmember 0 of the root is \"a\", expected \"b\"\nactual:   {\"a\":1,\"b\":2}\nexpected: "
            "{\"b\":2,\"a\":1}");
  EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("the numbers differ at the root"),
            std::string::npos);
}

TEST(ExpectJsonValue, ComparesAsJsonValuesAndPrintsTheDifference) {
  using Object = AnyCodableValue::Object;
  const AnyCodableValue expected = AnyCodableValue::object(
      Object{{"a", AnyCodableValue::int_(5)}, {"b", AnyCodableValue::array({AnyCodableValue::string("x")})}});
  ::testing::TestPartResultArray failures;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    expectJsonValue(R"({"b":["x"],"a":5})", expected);  // member order aside
    expectJsonValue(R"({"a":5,"b":["y"]})", expected);
    expectJsonValue(R"({"a":5.0,"b":["x"]})", expected);  // the JSON value reads 5.0 as 5
    expectJsonValue(R"({"a":5,"b":["x"],"c":null})", expected);
    expectJsonValue("{", expected);
  }
  const char* differences[] = {"the texts differ at b[0]", "the root has the extra member \"c\"",
                               "the actual text does not read"};
  ASSERT_EQ(failures.size(), std::size(differences));
  for (int i = 0; i < failures.size(); ++i) {
    const std::string message = failures.GetTestPartResult(i).message();
    EXPECT_EQ(message.rfind(std::string("Failed\n") + differences[i], 0), 0u) << message;
    EXPECT_NE(message.find("expected: {\"a\":5,\"b\":[\"x\"]}"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace velk::testing
