// The QR analytics row record and the records of its JSON columns.

#include <gtest/gtest.h>

#include <string>

#include <velk/features/qr_analytics/qr_analytics_query_row.hpp>

#include "features/qr_analytics/qr_analytics_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;

// Checks how an analytics query row decodes from JSON and encodes back, then does the same for the
// raw actions and flat nodes that its JSON columns hold. A row text is built from a shared run of
// project, thread, message and widget-key members plus a tail, so a tail has to open with a comma.
// The JSON columns stay plain text in the row, and the nested records are decoded here from texts
// of their own.
std::string rowWith(std::string_view tail) { return testing::analyticsRowJson(tail); }

TEST(QrAnalyticsQueryRow, JsonColumnsStayTextAndMayBeNull) {
  const auto row = decode<AnalyticsQueryRow>(
      rowWith(R"(,"analytics_message_id":"qa","analytics_json":null,"parameters_json":null,)"
              R"("widget_state_key":"result_analytics","param_tree_json":null,"widget_actions_json":null)"));
  // The required text and the state arrive even though the four JSON columns around them are null.
  EXPECT_EQ(row.analyticsMessageId, "qa");
  EXPECT_EQ(row.widgetStateKey, AnalyticsWidgetState::resultAnalytics);
  // One filled column is enough to fail this, so a null must decode to an absent value and not to
  // the text "null".
  EXPECT_FALSE(row.analyticsJson || row.parametersJson || row.paramTreeJson || row.widgetActionsJson);
  // Nothing absent is written; the text columns are not read.
  const std::string written =
      rowWith(R"(,"analytics_message_id":"qa","analytics_json":"{not json","widget_state_key":"result_analytics")");
  // The same text is input and expected output, so its members must stand in the order the encoder
  // writes them and without spaces. Writing an absent column as null would break the match.
  EXPECT_EQ(encode(decode<AnalyticsQueryRow>(written)), written);

  // The rows separate four failures: a missing key, an unknown state text, a null in a required
  // column, and an array where text is expected, which fails even in a nullable column. The
  // c_str() pointers stay valid because the temporary strings live until this whole statement
  // ends.
  testing::expectFailures<AnalyticsQueryRow>({
      {rowWith(R"(,"widget_state_key":"result_analytics")").c_str(), Kind::keyNotFound, "analytics_message_id"},
      {rowWith(R"(,"analytics_message_id":"qa","widget_state_key":"result_analytic")").c_str(), Kind::dataCorrupted,
       "widget_state_key"},
      {rowWith(R"(,"analytics_message_id":"qa","widget_state_key":null)").c_str(), Kind::valueNotFound,
       "widget_state_key"},
      {rowWith(R"(,"analytics_message_id":"qa","parameters_json":[],"widget_state_key":"result_analytics")").c_str(),
       Kind::typeMismatch, "parameters_json"},
  });
}

TEST(QrAnalyticsQueryRow, RawActionsReadTheirTypeLeniently) {
  const char* head = R"({"action_key":"k","feature_key":"f","feature_action_id":"fa")";
  // Each tail closes the object that the head leaves open; the bare "}" is the case with no
  // "action_type" at all.
  const std::pair<std::string, std::optional<ActionType>> cases[] = {
      {R"(,"action_type":"CORE"})", ActionType::core}, {R"(,"action_type":"FOLLOW_UP"})", ActionType::followUp},
      {R"(,"action_type":"core"})", std::nullopt},     {R"(,"action_type":1})", std::nullopt},
      {R"(,"action_type":null})", std::nullopt},       {"}", std::nullopt},
  };
  for (const auto& [tail, type] : cases) {
    SCOPED_TRACE(tail);
    EXPECT_EQ(decode<AnalyticsRawWidgetAction>(head + tail).actionType, type);
  }
  EXPECT_EQ(decode<AnalyticsRawWidgetAction>(std::string(head) + R"(,"param_links":null})").paramLinks, std::nullopt);
  // The leniency ends with the type: a link without its flag fails the whole action, and the path
  // names the element by index.
  testing::expectDecodeError<AnalyticsRawWidgetAction>(std::string(head) + R"(,"param_links":[{"parameter_id":"p"}]})",
                                                       Kind::keyNotFound, "param_links[0].is_required");
  testing::expectRoundTrip<AnalyticsRawWidgetAction>(
      R"({"action_key":"k","action_type":"FOLLOW_UP","feature_key":"f","feature_action_id":"fa",)"
      R"("param_links":[{"parameter_id":"p","is_required":true}]})");
  // The flat node writes "depth" fifth.
  testing::expectRoundTrip<AnalyticsFlatParamNode>(
      R"({"id":"i","key":"k","type":"t","value":"v","depth":2,"display_name":"d","parent_id":"p",)"
      R"("field_order":1,"icon_file_id":"c"})");
}

}  // namespace
}  // namespace velk
