/*
 * Tests the path from raw action rows to a typed widget: actions are filed into one map per action
 * type, the maps are written into a widget payload, and that payload is decoded back as a typed
 * widget. It also covers two neighbouring helpers, the reader of key/value parameter lists with
 * its three null rules and the functions that build a state filter for SQL text. The tests share
 * the sample types but no mutable state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <velk/core/enum.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

enum class SampleActionType { core, followUp };

struct SampleRawAction {
  std::string actionKey;
  // An action without a type ends up in neither map.
  std::optional<SampleActionType> actionType;
  std::string featureKey;
};

struct SampleAssembled {
  std::string featureKey;
  std::map<std::string, AnyCodableValue> parameters;
  bool operator==(const SampleAssembled&) const = default;
};

using SampleResult = WidgetActionMaps<SampleAssembled>;

// Copies only the feature key and leaves the parameters empty, so a filed value shows which raw
// action it came from.
SampleAssembled assemble(const SampleRawAction& action) { return SampleAssembled{action.featureKey, {}}; }

// Of the two core rows keyed "a" the later one remains, giving "second". The followUp row with the
// same key goes to its own map and replaces nothing in core. Row "c" has no type and row "skip"
// matches the excluded key, so neither is filed.
TEST(FileWidgetActions, FilesByTypeSkipsExcludedAndUntypedAndLaterWins) {
  using T = SampleActionType;
  const std::vector<SampleRawAction> actions{
      {"a", T::core, "first"},  {"b", T::followUp, "f"}, {"c", std::nullopt, "x"},
      {"a", T::core, "second"}, {"skip", T::core, "s"},  {"a", T::followUp, "other-map"},
  };
  const std::optional<std::string> exclude = "skip";
  const auto result = fileWidgetActions<SampleResult>(actions, skipActionKey(exclude), assemble);
  // Ends the test if a map is absent, since the comparisons below dereference both.
  ASSERT_TRUE(result.core && result.followUp);
  EXPECT_EQ(*result.core, (std::map<std::string, SampleAssembled>{{"a", {"second", {}}}}));
  EXPECT_EQ(*result.followUp, (std::map<std::string, SampleAssembled>{{"a", {"other-map", {}}}, {"b", {"f", {}}}}));
}

// A map that received nothing is nullopt, not an empty map. The one typed row is followUp, so core
// stays absent, and no rows at all give a result equal to a default-constructed one.
TEST(FileWidgetActions, EmptyMapsAreAbsent) {
  const std::vector<SampleRawAction> actions{{"a", SampleActionType::followUp, "f"}, {"b", std::nullopt, "x"}};
  const auto result = fileWidgetActions<SampleResult>(actions, skipActionKey(std::nullopt), assemble);
  EXPECT_FALSE(result.core.has_value());
  EXPECT_TRUE(result.followUp.has_value());
  EXPECT_EQ(fileWidgetActions<SampleResult>(std::vector<SampleRawAction>{}, skipActionKey(std::nullopt), assemble),
            SampleResult{});
}

struct OneActionSet {
  Action<AnyCodableValue> go;
};
VELK_DECODABLE(OneActionSet);
VELK_DECODABLE_RECORD(OneActionSet, required("go", &OneActionSet::go))

TEST(WidgetPayload, WritesStateMessageAndPresentMapsAndDecodesAsTheTypedWidget) {
  SampleResult actions;
  actions.core =
      std::map<std::string, SampleAssembled>{{"go", {"feature", {{"mode", AnyCodableValue::string("fast")}}}}};
  testing::expectSameJson(
      encodeWidgetPayload("some_state", std::optional<std::string_view>("m-1"), std::optional<SampleResult>(actions)),
      R"({"state":"some_state","message_id":"m-1",
          "actions":{"core":{"go":{"feature_key":"feature","parameters":{"mode":"fast"}}}}})");
  // The template argument is spelled out because std::nullopt gives nothing to deduce it from. A
  // missing message id drops its key, while "actions" is still written, as an empty object.
  testing::expectSameJson(encodeWidgetPayload<SampleResult>("s", std::nullopt, std::nullopt),
                          R"({"state":"s","actions":{}})");

  const auto widget = decodeWidgetFromPayload<Widget<OneActionSet, EmptyCodable>>(
      "some_state", std::optional<std::string_view>("m-1"), std::optional<SampleResult>(actions));
  EXPECT_EQ(widget.state, "some_state");
  ASSERT_TRUE(widget.actions.core.has_value());
  EXPECT_EQ(widget.actions.core->go.featureKey, "feature");

  // A set that lacks an action it requires fails with the reader's error.
  testing::expectDecodeError<Widget<OneActionSet, EmptyCodable>>(
      encodeWidgetPayload("s", std::optional<std::string_view>("m"),
                          std::optional<SampleResult>(SampleResult{std::map<std::string, SampleAssembled>{}, {}})),
      DecodingError::Kind::keyNotFound, "actions.core.go");
}

TEST(MessageParameterList, ReadsPairsWithTheChosenNullRule) {
  using Map = std::map<std::string, std::string>;
  // Each optional is the result expected under one rule. A nullopt means the whole list was
  // refused, which is not the same as an empty map.
  struct Case {
    const char* json;
    std::optional<Map> failsTheList;
    // Forgives a null "value" but still refuses the list when the "value" key is missing.
    std::optional<Map> isSkipped;
    // Forgives both, so a list holding just {"key":"a"} gives an empty map here and nullopt under
    // the other two rules. A numeric value or a missing "key" is refused even here.
    std::optional<Map> isSkippedWhenMissingToo;
  };
  const Case cases[] = {
      {R"([{"key":"a","value":"1"},{"key":"b","value":""},{"key":"a","value":"2"}])", Map{{"a", "2"}, {"b", ""}},
       Map{{"a", "2"}, {"b", ""}}, Map{{"a", "2"}, {"b", ""}}},
      {R"([{"key":"a","value":"1"},{"key":"b","value":null}])", std::nullopt, Map{{"a", "1"}}, Map{{"a", "1"}}},
      // A skipped pair leaves an earlier value of its key in place.
      {R"([{"key":"a","value":"1"},{"key":"a","value":null},{"key":"a"}])", std::nullopt, std::nullopt,
       Map{{"a", "1"}}},
      {R"([{"key":"a","value":1}])", std::nullopt, std::nullopt, std::nullopt},
      {R"([{"key":"a"}])", std::nullopt, std::nullopt, Map{}},
      {R"([{"key":"a"},{"key":"b","value":"2"}])", std::nullopt, std::nullopt, Map{{"b", "2"}}},
      {R"([{"value":"1"}])", std::nullopt, std::nullopt, std::nullopt},
      {R"([null])", std::nullopt, std::nullopt, std::nullopt},
      {R"({"key":"a","value":"1"})", std::nullopt, std::nullopt, std::nullopt},
      {R"(not json)", std::nullopt, std::nullopt, std::nullopt},
      {R"([])", Map{}, Map{}, Map{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(readMessageParameterList(c.json, NullParameterValue::failsTheList), c.failsTheList);
    EXPECT_EQ(readMessageParameterList(c.json, NullParameterValue::isSkipped), c.isSkipped);
    EXPECT_EQ(readMessageParameterList(c.json, NullParameterValue::isSkippedWhenMissingToo), c.isSkippedWhenMissingToo);
  }
}

enum class SampleState { one, two };
constexpr auto velkEnumTable(SampleState) {
  return makeEnumTable<SampleState>("SampleState", {{SampleState::one, "state_one"}, {SampleState::two, "state_two"}});
}

// The pieces are joined with nothing added between them, so line breaks and indentation must come
// from the head and the tail. With a state the filter compares against its quoted raw value;
// without one it compares against another column.
TEST(StateFilteredSQL, JoinsHeadFilterAndTail) {
  EXPECT_EQ(
      detail::stateFilteredSQL("SELECT 1\n    ", detail::widgetStateFilter(std::optional(SampleState::two)), "\n;"),
      "SELECT 1\n    WHERE ws.state_key = 'state_two'\n;");
  EXPECT_EQ(detail::widgetStateFilter(std::optional<SampleState>()), "WHERE ws.state_key = md.widget_state_key");
  EXPECT_EQ(detail::compositeKey(SampleState::one, SampleState::two), "state_one-state_two");
  // Text containing quotes must throw instead of being placed inside the SQL literal.
  EXPECT_THROW(detail::fixedWidgetStateFilter("x' OR '1'='1"), std::logic_error);
}

}  // namespace
}  // namespace velk
