/*
 * Checks how strictly the homework helper's query row and the records behind its JSON columns are
 * decoded. The row itself demands a known widget state but passes its JSON columns on as plain
 * texts, so broken JSON in them goes unnoticed at this stage. The raw widget actions and flat
 * parameter nodes are then decoded on their own, directly from JSON. An action's type is read
 * leniently there, while its other members keep strict rules.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/homework_helper/homework_helper_query_row.hpp>

#include "features/homework_helper/homework_helper_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using Kind = DecodingError::Kind;

// The ten leading columns, from project_id to widget_key, without a closing brace. Each case
// appends a comma, its own columns and the brace. The case without a widget key cannot use this
// head and spells out the other nine columns.
const std::string kRowHead =
    R"({"project_id":"p","project_created_at":"pc","project_updated_at":"pu","thread_id":"t",)"
    R"("thread_created_at":"tc","thread_updated_at":"tu","message_id":"m","message_created_at":"mc",)"
    R"("message_updated_at":"mu","widget_key":"homework_helper")";

TEST(HomeworkHelperQueryRow, StrictStateAndTextColumnsLeftUnread) {
  // Three bad states give three kinds of error: null is valueNotFound, an absent column is
  // keyNotFound, and the unknown text "result" is dataCorrupted. A null JSON column is accepted
  // and left out on writing. Its content is not checked, so "not json" survives unchanged, but a
  // real JSON array in place of the text is a typeMismatch.
  testing::runCases({
      ok("no JSON columns", roundTrip<HomeworkHelperQueryRow>(),
         kRowHead + R"(,"parameters_json":null,"widget_state_key":"homework_helper_result_steps"})",
         kRowHead + R"(,"widget_state_key":"homework_helper_result_steps"})"),
      // The JSON columns are texts; the row never looks inside them.
      ok("JSON columns", roundTrip<HomeworkHelperQueryRow>(),
         kRowHead + R"(,"parameters_json":"not json","widget_state_key":"homework_helper_no_content",)"
                    R"("param_tree_json":"[1]","widget_actions_json":"{"})",
         kRowHead + R"(,"parameters_json":"not json","widget_state_key":"homework_helper_no_content",)"
                    R"("param_tree_json":"[1]","widget_actions_json":"{"})"),
      fails("null state", roundTrip<HomeworkHelperQueryRow>(), kRowHead + R"(,"widget_state_key":null})",
            Kind::valueNotFound, "widget_state_key"),
      fails("missing state", roundTrip<HomeworkHelperQueryRow>(), kRowHead + "}", Kind::keyNotFound,
            "widget_state_key"),
      fails("unknown state", roundTrip<HomeworkHelperQueryRow>(), kRowHead + R"(,"widget_state_key":"result"})",
            Kind::dataCorrupted, "widget_state_key"),
      fails("JSON column not a text", roundTrip<HomeworkHelperQueryRow>(),
            kRowHead + R"(,"widget_state_key":"homework_helper_result","param_tree_json":[]})", Kind::typeMismatch,
            "param_tree_json"),
      fails("no widget key", roundTrip<HomeworkHelperQueryRow>(),
            R"({"project_id":"p","project_created_at":"pc","project_updated_at":"pu","thread_id":"t",)"
            R"("thread_created_at":"tc","thread_updated_at":"tu","message_id":"m","message_created_at":"mc",)"
            R"("message_updated_at":"mu","widget_state_key":"homework_helper_result"})",
            Kind::keyNotFound, "widget_key"),
  });
}

TEST(HomeworkHelperQueryRow, RawWidgetActionsReadTheirTypeLeniently) {
  using T = HomeworkHelperActionType;
  // Fixes the exact spellings of the two types; the loop below builds on this, since "core" and
  // "Core" must not count as CORE.
  testing::expectExactRawValues<T>({{T::core, "CORE"}, {T::followUp, "FOLLOW_UP"}}, "followUp");

  // The tail starts without a comma and each type fragment ends with one, so the empty fragment
  // gives valid JSON with no "action_type" at all.
  const std::string tail = R"("feature_key":"homework_helper","feature_action_id":"fa"})";
  // Wrong case, null, a number, a list and a missing key all lead to the same result: the action
  // decodes with no type instead of throwing. One odd type therefore does not make the action
  // unreadable.
  for (const char* type : {R"("action_type":"core",)", R"("action_type":"Core",)", R"("action_type":null,)",
                           R"("action_type":1,)", R"("action_type":["CORE"],)", ""}) {
    SCOPED_TRACE(type);
    auto action = decode<HomeworkHelperRawWidgetAction>(R"({"action_key":"k",)" + std::string(type) + tail);
    EXPECT_FALSE(action.actionType.has_value());
    // The unusable type is not kept: the action is written without the key, even where the input
    // had one.
    EXPECT_EQ(encode(action), R"({"action_key":"k",)" + tail);
  }
  // The control for the loop: with the exact spelling, the same tail yields a type.
  auto followUp = decode<HomeworkHelperRawWidgetAction>(R"({"action_key":"k","action_type":"FOLLOW_UP",)" + tail);
  EXPECT_EQ(followUp.actionType, T::followUp);

  // The leniency ends with the type. "param_links" may be absent or null, and null is dropped on
  // writing, but a link that is present needs its flag as a real boolean: "true" in quotes is a
  // typeMismatch at param_links[0].is_required.
  testing::runCases({
      ok("links", roundTrip<HomeworkHelperRawWidgetAction>(),
         R"({"action_key":"k","action_type":"CORE","feature_key":"f","feature_action_id":"fa",)"
         R"("param_links":[{"parameter_id":"p","is_required":true}]})",
         R"({"action_key":"k","action_type":"CORE","feature_key":"f","feature_action_id":"fa",)"
         R"("param_links":[{"parameter_id":"p","is_required":true}]})"),
      ok("null links", roundTrip<HomeworkHelperRawWidgetAction>(),
         R"({"action_key":"k","feature_key":"f","feature_action_id":"fa","param_links":null})",
         R"({"action_key":"k","feature_key":"f","feature_action_id":"fa"})"),
      fails("no action id", roundTrip<HomeworkHelperRawWidgetAction>(), R"({"action_key":"k","feature_key":"f"})",
            Kind::keyNotFound, "feature_action_id"),
      fails("link without flag", roundTrip<HomeworkHelperRawWidgetAction>(),
            R"({"action_key":"k","feature_key":"f","feature_action_id":"fa","param_links":[{"parameter_id":"p"}]})",
            Kind::keyNotFound, "param_links[0].is_required"),
      fails("flag as text", roundTrip<HomeworkHelperRawWidgetAction>(),
            R"({"action_key":"k","feature_key":"f","feature_action_id":"fa",)"
            R"("param_links":[{"parameter_id":"p","is_required":"true"}]})",
            Kind::typeMismatch, "param_links[0].is_required"),
      // The flat nodes: "depth" is required although nothing reads it.
      ok("bare node", roundTrip<HomeworkHelperFlatParamNode>(), R"({"id":"i","key":"k","type":"t","depth":0})",
         R"({"id":"i","key":"k","type":"t","depth":0})"),
      fails("node without depth", roundTrip<HomeworkHelperFlatParamNode>(), R"({"id":"i","key":"k","type":"t"})",
            Kind::keyNotFound, "depth"),
      fails("field order as text", roundTrip<HomeworkHelperFlatParamNode>(),
            R"({"id":"i","key":"k","type":"t","depth":0,"field_order":"1"})", Kind::typeMismatch, "field_order"),
  });
}

}  // namespace
}  // namespace velk
