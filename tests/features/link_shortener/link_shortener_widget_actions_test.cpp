/*
 * Checks how stored query rows become widget actions and the initiate answer's content. The
 * helpers write the JSON columns of a row: action() and list() the actions with their parameter
 * links, flat() the nodes of the parameter tree, which refer to their parents by id. The builder
 * files actions under core or follow-up and attaches the linked nodes as parameters. Input it
 * cannot read is mostly dropped without an error, while an unrecognized widget key throws.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/link_shortener/link_shortener_builders.hpp>
#include <velk/features/link_shortener/link_shortener_widget_actions.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

LinkShortenerQueryRow rowWith(std::optional<std::string> actions, std::optional<std::string> tree = std::nullopt) {
  LinkShortenerQueryRow row;
  row.widgetActionsJson = std::move(actions);
  row.paramTreeJson = std::move(tree);
  return row;
}

std::string action(const char* key, const char* type, const char* featureKey = "link_shortener",
                   const char* links = "null") {
  // A null type leaves the action_type member out altogether instead of writing null, which gives
  // the filing test an action without a type.
  std::string typeMember = type ? std::string(R"("action_type":")") + type + R"(",)" : "";
  return R"({"action_key":")" + std::string(key) + R"(",)" + typeMember + R"("feature_key":")" + featureKey +
         R"(","feature_action_id":"fa","param_links":)" + links + "}";
}

std::string list(std::initializer_list<std::string> items) {
  std::string out = "[";
  for (const auto& item : items) out += (out.size() > 1 ? "," : "") + item;
  return out + "]";
}

// The assembled actions as JSON, to compare with a hand-written form.
std::string written(const std::optional<LinkShortenerWidgetActionsResult>& result) {
  return encodeWidgetPayload("s", std::nullopt, result);
}

TEST(LinkShortenerWidgetActions, UnreadableActionsGiveNoResult) {
  // The tree is readable here, so the absent actions alone decide. In the last of these cases a
  // single entry without an action_key makes the whole list unreadable; it is not just skipped.
  EXPECT_EQ(buildLinkShortenerWidgetActionsFromRow(rowWith(std::nullopt, "[]")), std::nullopt);
  EXPECT_EQ(buildLinkShortenerWidgetActionsFromRow(rowWith("not json")), std::nullopt);
  EXPECT_EQ(buildLinkShortenerWidgetActionsFromRow(rowWith(R"({"action_key":"k"})")), std::nullopt);
  EXPECT_EQ(buildLinkShortenerWidgetActionsFromRow(rowWith(R"([{"action_type":"CORE"}])")), std::nullopt);

  // An empty list is readable, so there is a result, but both of its sets are absent rather than
  // empty.
  auto empty = buildLinkShortenerWidgetActionsFromRow(rowWith("[]"));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->core);
  EXPECT_FALSE(empty->followUp);
}

TEST(LinkShortenerWidgetActions, FilingExclusionAndLastOneWins) {
  // The share without a type and the edit with the lower-case follow_up are filed nowhere. Of the
  // two CORE updates the later one, with feature key second, replaces the first. The unreadable
  // tree does not spoil the result; the actions just have empty parameters.
  const auto row =
      rowWith(list({action("link_shortener_update", "CORE", "first"), action("link_shortener_share", nullptr),
                    action("link_shortener_edit", "follow_up"), action("link_shortener_share", "FOLLOW_UP"),
                    action("link_shortener_update", "CORE", "second")}),
              "not json");
  testing::expectSameJson(
      written(buildLinkShortenerWidgetActionsFromRow(row)),
      R"({"state":"s","actions":{"core":{"link_shortener_update":{"feature_key":"second","parameters":{}}},)"
      R"("follow_up":{"link_shortener_share":{"feature_key":"link_shortener","parameters":{}}}}})");

  const auto one = rowWith(list({action("link_shortener_update", "CORE")}));
  // Excluding the only CORE action leaves core absent. The shortened key in the next call excludes
  // nothing, since the whole key has to match.
  auto excluded = buildLinkShortenerWidgetActionsFromRow(one, "link_shortener_update");
  ASSERT_TRUE(excluded);
  EXPECT_FALSE(excluded->core);
  auto prefix = buildLinkShortenerWidgetActionsFromRow(one, "link_shortener_updat");
  ASSERT_TRUE(prefix && prefix->core);
  EXPECT_EQ(prefix->core->size(), 1u);
  EXPECT_FALSE(prefix->followUp);
}

std::string flat(const char* id, const char* key, const char* type, const char* value, const char* display,
                 const char* parent, const char* order) {
  // Values are written as quoted text or null even for Boolean and integer nodes, so turning them
  // into the node's type is left to the builder.
  auto text = [](const char* s) { return s ? "\"" + std::string(s) + "\"" : std::string("null"); };
  return R"({"id":")" + std::string(id) + R"(","key":")" + key + R"(","type":")" + type + R"(","value":)" +
         text(value) + R"(,"display_name":)" + text(display) + R"(,"parent_id":)" + text(parent) +
         R"(,"field_order":)" + (order ? order : "null") + R"(,"icon_file_id":"icon","depth":0})";
}

TEST(LinkShortenerWidgetActions, NodeMapsWithValuesOfTheirType) {
  // A value has to read in full as its node's type: "true" gives true and "-12" gives -12, but
  // "1.5" and " 3" are not taken as integers, nor "TRUE" as a Boolean. Nodes r2, r4 and r3
  // therefore appear without a value.
  const std::string tree = list({
      flat("r1", "advanced", "boolean", "true", nullptr, nullptr, "1"),
      flat("c1", "late", "string", "", "Late", "r1", nullptr),
      flat("c2", "second", "boolean", "false", "Second", "r1", "2"),
      flat("c3", "first", "integer", "-12", "First", "r1", "1"),
      flat("r2", "limit", "integer", "1.5", "Limit", nullptr, "2"),
      flat("r3", "flag", "boolean", "TRUE", "Flag", nullptr, "3"),
      flat("r4", "count", "integer", " 3", "Count", nullptr, "4"),
      flat("r5", "name", "string", nullptr, "", nullptr, "5"),
      flat("r6", "on", "boolean", nullptr, "On", nullptr, "6"),
  });
  // Each linked root becomes one member under its node's key. r1 is linked twice, first as
  // optional and then as required, and comes out required, so the later link decides. The id
  // missing has no node and adds nothing. Children have no link of their own and come out as not
  // required.
  const std::string links =
      R"([{"parameter_id":"r6","is_required":false},{"parameter_id":"r5","is_required":true},)"
      R"({"parameter_id":"r4","is_required":false},{"parameter_id":"r3","is_required":false},)"
      R"({"parameter_id":"r2","is_required":true},{"parameter_id":"r1","is_required":false},)"
      R"({"parameter_id":"r1","is_required":true},{"parameter_id":"missing","is_required":true}])";
  auto result = buildLinkShortenerWidgetActionsFromRow(
      rowWith(list({action("link_shortener_update", "CORE", "link_shortener", links.c_str())}), tree));
  ASSERT_TRUE(result && result->core);
  // Children ordered 1, 2, absent; no icon; display name falls back to the
  // key only when there is none; a value that does not read as the node's
  // type is left out.
  // The assembled parameters are free JSON maps: their members have no order.
  testing::expectSameJson(
      encode(result->core->at("link_shortener_update").parameters),
      R"({"advanced":{"key":"advanced","type":"boolean","display_name":"advanced","required":true,"value":true,)"
      R"("values":[{"key":"first","type":"integer","display_name":"First","required":false,"value":-12},)"
      R"({"key":"second","type":"boolean","display_name":"Second","required":false,"value":false},)"
      R"({"key":"late","type":"string","display_name":"Late","required":false,"value":""}]},)"
      R"("limit":{"key":"limit","type":"integer","display_name":"Limit","required":true},)"
      R"("flag":{"key":"flag","type":"boolean","display_name":"Flag","required":false},)"
      R"("count":{"key":"count","type":"integer","display_name":"Count","required":false},)"
      R"("name":{"key":"name","type":"string","display_name":"","required":true},)"
      R"("on":{"key":"on","type":"boolean","display_name":"On","required":false}})",
      testing::JsonOrder::unordered);
}

TEST(LinkShortenerInitiateMappedData, ConfigurationPairsAndWidgetKey) {
  using Map = std::map<std::string, std::string>;
  struct Case {
    std::optional<std::string> json;
    Map pairs;
  };
  // In the second case a null does not erase the earlier "1" of a, while the later "y" of b
  // replaces "x". In the fifth, the number 2 in the second entry discards the whole list,
  // including the readable a.
  const Case cases[] = {
      {std::nullopt, {}},
      {R"([{"key":"a","value":"1"},{"key":"a","value":null},{"key":"b","value":"x"},{"key":"b","value":"y"}])",
       {{"a", "1"}, {"b", "y"}}},
      {R"([{"key":"a"}])", {}},
      {R"({"key":"a","value":"1"})", {}},
      {R"([{"key":"a","value":"1"},{"key":"b","value":2}])", {}},
      {"[", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json.value_or("<absent>"));
    EXPECT_EQ(linkShortenerParseParametersJson(c.json), c.pairs);
  }

  LinkShortenerQueryRow row;
  row.parametersJson =
      R"([{"key":"destination","value":"d"},{"key":"domain","value":null},{"key":"advanced","value":"True"}])";
  for (const char* key : {"", "link_shortener"}) {
    row.widgetKey = key;
    auto mapped = buildLinkShortenerInitiateMappedData(row);
    // The inner parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas between the braces. The stored "True" gives false; the lower-case "true"
    // further down gives true.
    EXPECT_EQ(mapped.content, (LinkShortenerInitiateContent{"d", "", "", false}));
    EXPECT_EQ(mapped.widgetKey, LinkShortenerWidgetKey::linkShortener);
  }
  row.parametersJson = R"([{"key":"advanced","value":"true"},{"key":"alias","value":"a"}])";
  EXPECT_EQ(buildLinkShortenerInitiateMappedData(row).content,
            (LinkShortenerInitiateContent{std::nullopt, "", "a", true}));
  // A key that differs only in case is refused, not replaced by the default. The call is caught by
  // hand so that both the kind and the text of the error can be checked.
  row.widgetKey = "Link_Shortener";
  try {
    buildLinkShortenerInitiateMappedData(row);
    ADD_FAILURE() << "no error";
  } catch (const LinkShortenerMapperError& e) {
    EXPECT_EQ(e.kind(), LinkShortenerMapperError::Kind::invalidFieldType);
    EXPECT_STREQ(e.what(), "MapperError: invalidFieldType (widget_key: unrecognized value 'Link_Shortener')");
  }
}

}  // namespace
}  // namespace velk
