/*
 * Checks how a query row becomes widget actions. The builder reads a JSON list of raw actions and
 * sorts them by type into a core and a follow-up map; an action's links pick nodes from the row's
 * parameter tree, and a transform turns such nodes into descriptor objects. The first two tests go
 * through the builder with rows from rowWith(), the others call the transform directly with nodes
 * from node(). An unreadable action list gives no result at all, while an unreadable tree only
 * leaves the parameters empty.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <velk/features/homework_helper/homework_helper_widget_actions.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using Value = AnyCodableValue;

HomeworkHelperQueryRow rowWith(std::optional<std::string> widgetActions, std::optional<std::string> paramTree) {
  HomeworkHelperQueryRow row;
  row.widgetActionsJson = std::move(widgetActions);
  row.paramTreeJson = std::move(paramTree);
  return row;
}

// A null `type` leaves action_type out altogether. `links` is pasted in as raw JSON, and its
// default writes a null for param_links, which counts as no links.
std::string rawAction(const char* key, const char* type, const char* featureKey = "homework_helper",
                      const char* links = "null") {
  std::string typeMember = type ? std::string(R"("action_type":")") + type + R"(",)" : "";
  return std::string(R"({"action_key":")") + key + R"(",)" + typeMember + R"("feature_key":")" + featureKey +
         R"(","feature_action_id":"fa","param_links":)" + links + "}";
}

std::string list(std::initializer_list<std::string> actions) {
  std::string out = "[";
  for (const auto& a : actions) out += (out.size() > 1 ? "," : "") + a;
  return out + "]";
}

// Lists the keys in the map's sorted order. An absent map and an empty one both give an empty
// list, so the table test below checks has_value() as well.
std::vector<std::string> keysOf(const std::optional<std::map<std::string, HomeworkHelperAssembledAction>>& map) {
  std::vector<std::string> keys;
  if (map) {
    for (const auto& [key, action] : *map) keys.push_back(key);
  }
  return keys;
}

TEST(HomeworkHelperWidgetActions, FilingByTypeWithAbsentMapsAndUnreadableLists) {
  // No list, or one that does not decode whole, gives nothing.
  EXPECT_FALSE(buildHomeworkHelperWidgetActionsFromRow(rowWith(std::nullopt, std::nullopt)));
  EXPECT_FALSE(buildHomeworkHelperWidgetActionsFromRow(rowWith("not json", std::nullopt)));
  // Entry b lacks feature_key. Entry a is complete and would be filed by itself, but one
  // unreadable entry costs the whole list.
  EXPECT_FALSE(buildHomeworkHelperWidgetActionsFromRow(
      rowWith(list({rawAction("a", "CORE"), R"({"action_key":"b","action_type":"CORE","feature_action_id":"fa"})"}),
              std::nullopt)));
  // Here the gap lies one level deeper: the link has no is_required, and that too takes the whole
  // list down.
  EXPECT_FALSE(buildHomeworkHelperWidgetActionsFromRow(
      rowWith(list({rawAction("a", "CORE", "f", R"([{"parameter_id":"p"}])")}), std::nullopt)));

  // An empty list is a result with both maps absent.
  auto empty = buildHomeworkHelperWidgetActionsFromRow(rowWith("[]", std::nullopt));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->core);
  EXPECT_FALSE(empty->followUp);

  struct Case {
    const char* what;
    std::string actions;
    std::optional<std::string> exclude;
    std::vector<std::string> core;
    std::vector<std::string> followUp;
  };
  // The type is matched by exact text, so "core" in lower case is filed nowhere, yet it does not
  // fail the list. The exclusion applies to both maps: with a excluded, its core and its follow-up
  // entry go and only b is left.
  const Case cases[] = {
      {"core only", list({rawAction("a", "CORE")}), std::nullopt, {"a"}, {}},
      {"follow-up only", list({rawAction("a", "FOLLOW_UP")}), std::nullopt, {}, {"a"}},
      {"one key in both", list({rawAction("a", "CORE"), rawAction("a", "FOLLOW_UP")}), std::nullopt, {"a"}, {"a"}},
      {"no or unknown type",
       list({rawAction("a", nullptr), rawAction("b", "core"), rawAction("c", "CORE")}),
       std::nullopt,
       {"c"},
       {}},
      {"excluded",
       list({rawAction("a", "CORE"), rawAction("b", "FOLLOW_UP"), rawAction("a", "FOLLOW_UP")}),
       "a",
       {},
       {"b"}},
      {"excluded by exact text only", list({rawAction("a", "CORE")}), "A", {"a"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = buildHomeworkHelperWidgetActionsFromRow(rowWith(c.actions, std::nullopt), c.exclude);
    ASSERT_TRUE(result);
    EXPECT_EQ(keysOf(result->core), c.core);
    EXPECT_EQ(keysOf(result->followUp), c.followUp);
    // A kind with no action left has no map at all, not an empty one.
    EXPECT_EQ(result->core.has_value(), !c.core.empty());
    EXPECT_EQ(result->followUp.has_value(), !c.followUp.empty());
  }

  // Of two actions with one key and type, the later one wins.
  auto twice = buildHomeworkHelperWidgetActionsFromRow(
      rowWith(list({rawAction("a", "CORE", "first"), rawAction("a", "CORE", "second")}), std::nullopt));
  EXPECT_EQ(twice->core->at("a").featureKey, "second");
}

// The options of m are listed with the field orders 3, 1, 2 and must come out as 1, 2, 3. Among
// them only m1 has a value and a display name of its own, and only m3 an icon. Node g sits below
// the option m1 and does not appear in the result.
constexpr const char* kTree =
    R"([{"id":"m","key":"selected_method","type":"array","depth":0,"field_order":1},)"
    R"({"id":"m3","key":"graphical","type":"option","depth":1,"parent_id":"m","field_order":3,"icon_file_id":"ic"},)"
    R"({"id":"m1","key":"auto","type":"option","value":"a","display_name":"Automatic","depth":1,"parent_id":"m",)"
    R"("field_order":1},)"
    R"({"id":"m2","key":"algebraic","type":"option","depth":1,"parent_id":"m","field_order":2},)"
    R"({"id":"g","key":"deep","type":"option","depth":2,"parent_id":"m1"}])";

TEST(HomeworkHelperWidgetActions, ParametersComeFromTheActionsOwnTree) {
  const std::string links = R"([{"parameter_id":"m","is_required":true}])";
  // The first action links to m, the second has no links, and the third links to an id that no
  // node has.
  auto built = buildHomeworkHelperWidgetActionsFromRow(
      rowWith(list({rawAction("homework_helper_select_method", "CORE", "homework_helper", links.c_str()),
                    rawAction("homework_helper_solve", "CORE"),
                    rawAction("homework_helper_new_problem", "FOLLOW_UP", "homework_helper",
                              R"([{"parameter_id":"none",)"
                              R"("is_required":true}])")}),
              kTree));
  ASSERT_TRUE(built && built->core);
  // The choice is required because its link says so, while the options are written with required
  // false. What an option lacks is filled in: auto keeps its value a and the name Automatic,
  // algebraic uses its key for both, and a missing icon becomes an empty text.
  const std::string expected =
      R"({"selected_method":{"display_name":"selected_method","key":"selected_method","required":true,"type":"array",)"
      R"("values":[{"display_name":"Automatic","icon":"","key":"auto","required":false,"type":"array_item","value":"a"},)"
      R"({"display_name":"algebraic","icon":"","key":"algebraic","required":false,"type":"array_item",)"
      R"("value":"algebraic"},)"
      R"({"display_name":"graphical","icon":"ic","key":"graphical","required":false,"type":"array_item",)"
      R"("value":"graphical"}]}})";
  testing::expectSameJson(encode(built->core->at("homework_helper_select_method").parameters), expected);
  // No links, or links to no node: an empty map.
  EXPECT_TRUE(built->core->at("homework_helper_solve").parameters.empty());
  EXPECT_TRUE(built->followUp->at("homework_helper_new_problem").parameters.empty());

  // Without a readable tree, the actions stand with empty parameters.
  for (std::optional<std::string> tree : {std::optional<std::string>(), std::optional<std::string>("[{}]")}) {
    // The text [{}] is valid JSON, but its node has no members, so the tree does not decode and
    // counts as missing.
    auto bare = buildHomeworkHelperWidgetActionsFromRow(
        rowWith(list({rawAction("homework_helper_select_method", "CORE", "homework_helper", links.c_str())}), tree));
    ASSERT_TRUE(bare && bare->core);
    EXPECT_TRUE(bare->core->at("homework_helper_select_method").parameters.empty());
  }
}

// The fixed arguments are the same for each node, so the cases differ in key, type, value and
// children alone. No children and an empty list of them are different inputs.
ParameterNode node(std::string key, std::string type, std::optional<std::string> value,
                   std::optional<std::vector<ParameterNode>> children = std::nullopt) {
  return ParameterNode(std::move(key), std::nullopt, std::move(type), std::move(value), std::nullopt, true,
                       std::move(children));
}

TEST(HomeworkHelperWidgetActions, DescriptorValuesTakeTheKindTheirDescriptorReads) {
  struct Case {
    const char* key;
    const char* type;
    std::optional<std::string> value;
    std::optional<Value> written;
  };
  // The key decides, not the type: "2" becomes the integer 2 under step_index and stays the text
  // "2" under k, although both nodes are of type number. The step text must be an integer from its
  // first character to its last, and the one of twenty digits does not fit in 64 bits.
  const Case cases[] = {
      // The step index is read by a number descriptor: the integer the text
      // reads as, whatever the node's type.
      {"step_index", "number", "2", Value::int_(2)},
      {"step_index", "integer", "-7", Value::int_(-7)},
      {"step_index", "number", "+3", Value::int_(3)},
      {"step_index", "string", "4", Value::int_(4)},
      // A text that is no whole integer leaves the number descriptor without
      // a value rather than failing it.
      {"step_index", "number", "2.5", std::nullopt},
      {"step_index", "number", " 2", std::nullopt},
      {"step_index", "number", "", std::nullopt},
      {"step_index", "integer", "99999999999999999999", std::nullopt},
      {"step_index", "number", std::nullopt, std::nullopt},
      // Every other key is read by a text descriptor: the text, numeric or
      // not, whatever the node's type.
      {"image_file_id", "integer", "42", Value::string("42")},
      {"k", "number", "2", Value::string("2")},
      {"k", "string", "2", Value::string("2")},
      {"k", "array", "auto", Value::string("auto")},
      {"k", "number", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.type + " " + c.value.value_or("<none>"));
    auto map = transformHomeworkHelperParameterTree({node(c.key, c.type, c.value)}, "any");
    const auto& descriptor = std::get<Value::Object>(map.at(c.key).value);
    if (c.written) {
      EXPECT_EQ(descriptor.at("value"), *c.written);
    } else {
      // The member must be missing altogether; a null value would fail this check.
      EXPECT_FALSE(descriptor.contains("value"));
    }
  }

  // Options keep text values whatever their type; no descriptor value is a
  // Boolean.
  auto map = transformHomeworkHelperParameterTree(
      {node("c", "array", "true", std::vector<ParameterNode>{node("o", "number", "5")})}, "any");
  // "true" stays a text on the choice, and "5" stays a text on its option even though that node is
  // of type number.
  const auto& descriptor = std::get<Value::Object>(map.at("c").value);
  EXPECT_EQ(descriptor.at("value"), Value::string("true"));
  const auto& option = std::get<Value::Object>(std::get<Value::Array>(descriptor.at("values").value).at(0).value);
  EXPECT_EQ(option.at("value"), Value::string("5"));
}

TEST(HomeworkHelperWidgetActions, TheTransformIsTheSameForEveryActionAndLaterKeysWin) {
  // Two nodes share the key step_index with the values 1 and 4. The map can hold one of them, and
  // the later node replaces the earlier.
  const std::vector<ParameterNode> nodes{node("step_index", "number", "1"), node("step_index", "number", "4"),
                                         node("childless", "array", std::nullopt, std::vector<ParameterNode>{})};
  auto a = transformHomeworkHelperParameterTree(nodes, "homework_helper_explain_step");
  auto b = transformHomeworkHelperParameterTree(nodes, "other");
  // The action name changes nothing in the result, not even when it is the action that takes a
  // step index.
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::get<Value::Object>(a.at("step_index").value).at("value"), Value::int_(4));
  // A choice without options gets no "values".
  EXPECT_FALSE(std::get<Value::Object>(a.at("childless").value).contains("values"));
  EXPECT_TRUE(transformHomeworkHelperParameterTree({}, "any").empty());
}

}  // namespace
}  // namespace velk
