/*
 * Pins the JSON forms of the records that carry the link shortener's query results: the row with
 * its ids, times and state, the raw widget action and the flat parameter node. The row keeps its
 * JSON columns as plain texts and insists on a known widget state, while an action tolerates an
 * unknown action type. Optional members that are null or missing are left out when written, so
 * several cases expect a shorter text than they read.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/link_shortener/link_shortener_query_row.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using Kind = DecodingError::Kind;

// The eleven leading members of a row in the order they are written, without braces or a closing
// comma, so that a case adds only the columns it is about.
const std::string kIds =
    R"("project_id":"p","project_created_at":"pc","project_updated_at":"pu","thread_id":"t",)"
    R"("thread_created_at":"tc","thread_updated_at":"tu","message_id":"m","message_created_at":"mc",)"
    R"("message_updated_at":"mu","widget_key":"link_shortener","link_shortener_message_id":"lsm")";

// The rest must be empty or start with a comma. An empty rest gives a valid object that ends after
// the message id of the link shortener and so lacks the widget state.
std::string row(const std::string& rest) { return "{" + kIds + rest + "}"; }

TEST(LinkShortenerQueryRow, ColumnsInOrderWithOptionalTexts) {
  // The null timestamp case spells out its own object because the shared ids already hold that
  // key. It also lacks project_updated_at and more, yet reports project_created_at: the first
  // failing column in order is the one named. A null required column is valueNotFound, a missing
  // one keyNotFound.
  testing::runCases({
      ok("all columns", roundTrip<LinkShortenerQueryRow>(),
         row(R"(,"link_id":"l","parameters_json":"[]","widget_state_key":"link_shortener_no_content",)"
             R"("param_tree_json":"[]","widget_actions_json":"[]")"),
         row(R"(,"link_id":"l","parameters_json":"[]","widget_state_key":"link_shortener_no_content",)"
             R"("param_tree_json":"[]","widget_actions_json":"[]")")),
      ok("optional texts null or missing", roundTrip<LinkShortenerQueryRow>(),
         row(R"(,"link_id":null,"widget_state_key":"link_shortener_result","widget_actions_json":null)"),
         row(R"(,"widget_state_key":"link_shortener_result")")),
      fails("timestamp null", roundTrip<LinkShortenerQueryRow>(),
            R"({"project_id":"p","project_created_at":null,"widget_state_key":"link_shortener_result"})",
            Kind::valueNotFound, "project_created_at"),
      fails("state missing", roundTrip<LinkShortenerQueryRow>(), row(""), Kind::keyNotFound, "widget_state_key"),
      fails("state in capitals", roundTrip<LinkShortenerQueryRow>(),
            row(R"(,"widget_state_key":"LINK_SHORTENER_RESULT")"), Kind::dataCorrupted, "widget_state_key"),
      // The JSON columns are texts; the row does not read them.
      fails("JSON column as array", roundTrip<LinkShortenerQueryRow>(),
            row(R"(,"widget_state_key":"link_shortener_no_content","param_tree_json":[])"), Kind::typeMismatch,
            "param_tree_json"),
  });
}

TEST(LinkShortenerRawWidgetAction, ActionTypeIsLenientTheRestStrict) {
  const std::string tail = R"("feature_key":"link_shortener","feature_action_id":"fa")";
  // Each member text brings its own trailing comma, so the empty one, standing for a missing type,
  // still leaves valid JSON. Other letters, an empty text, a number and null all end as no type
  // instead of an error.
  const std::pair<const char*, std::optional<LinkShortenerActionType>> types[] = {
      {R"("action_type":"FOLLOW_UP",)", LinkShortenerActionType::followUp},
      {R"("action_type":"CORE",)", LinkShortenerActionType::core},
      {R"("action_type":"follow_up",)", std::nullopt},
      {R"("action_type":"",)", std::nullopt},
      {R"("action_type":1,)", std::nullopt},
      {R"("action_type":null,)", std::nullopt},
      {"", std::nullopt},
  };
  for (auto [member, type] : types) {
    SCOPED_TRACE(member);
    auto action =
        decode<LinkShortenerRawWidgetAction>(R"({"action_key":"k",)" + std::string(member) + tail + R"(,"x":1})");
    EXPECT_EQ(action.actionType, type);
    // Reading goes on after a type that was not understood, so the members behind it are still
    // filled.
    EXPECT_EQ(action.featureActionId, "fa");
  }
  // Without type and links only the three texts are written.
  EXPECT_EQ(encode(decode<LinkShortenerRawWidgetAction>(R"({"action_key":"k",)" + tail + R"(,"param_links":null})")),
            R"({"action_key":"k",)" + tail + "}");
  testing::expectRoundTrip<LinkShortenerRawWidgetAction>(
      R"({"action_key":"k","action_type":"CORE",)" + tail +
      R"(,"param_links":[{"parameter_id":"p1","is_required":true}]})");

  // Leniency stops at the action type: a wrong kind in the links fails with the path to the flag
  // inside its link. A flat row's depth is required and is written even when it is 0, while a null
  // field order is dropped.
  testing::runCases({
      fails("feature key missing", roundTrip<LinkShortenerRawWidgetAction>(), R"({"action_key":"k"})",
            Kind::keyNotFound, "feature_key"),
      fails("link flag as text", roundTrip<LinkShortenerRawWidgetAction>(),
            R"({"action_key":"k",)" + tail + R"(,"param_links":[{"parameter_id":"p","is_required":"true"}]})",
            Kind::typeMismatch, "param_links[0].is_required"),
      fails("links not an array", roundTrip<LinkShortenerRawWidgetAction>(),
            R"({"action_key":"k",)" + tail + R"(,"param_links":"[]"})", Kind::typeMismatch, "param_links"),
      ok("flat row writes depth", roundTrip<LinkShortenerFlatParamNode>(),
         R"({"id":"i","key":"k","type":"string","depth":0,"field_order":null})",
         R"({"id":"i","key":"k","type":"string","depth":0})"),
      fails("flat row without depth", roundTrip<LinkShortenerFlatParamNode>(), R"({"id":"i","key":"k","type":"t"})",
            Kind::keyNotFound, "depth"),
  });
  // The enum itself is strict: "core" has no raw value match and fails when decoded alone. The
  // tolerance tested above therefore belongs to the action record, not to the enum's own decoding.
  EXPECT_EQ(rawValue(LinkShortenerActionType::followUp), "FOLLOW_UP");
  EXPECT_EQ(fromRawValue<LinkShortenerActionType>("core"), std::nullopt);
  EXPECT_EQ(testing::decodeFailure<LinkShortenerActionType>(R"("core")").kind(), Kind::dataCorrupted);
}

}  // namespace
}  // namespace velk
