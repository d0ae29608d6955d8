// The QR analytics exchange: request presence and key order, the two
// widget unions, and the responses' widget maps.

#include <gtest/gtest.h>

#include <string>

#include <velk/features/qr_analytics/qr_analytics_requests.hpp>
#include <velk/features/qr_analytics/qr_analytics_responses.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;

// These members carry no braces, so body() can put parameters in front of them. The action key
// belongs to none of the requests under test, which shows that decoding does not tie a request
// type to its own action.
constexpr const char* kEnvelope =
    R"("feature_action_key":"other_action","widget_state":"result_analytics","thread_id":"t","message_id":"m")";

// Tells three inputs apart: no argument leaves the parameters key out, "null" writes an explicit
// null, and "{}" writes an empty object. The key goes first because that is where encode puts it,
// and the tests compare whole texts.
std::string body(std::string_view parameters = {}) {
  std::string out = "{";
  if (!parameters.empty()) out += R"("parameters":)" + std::string(parameters) + ",";
  return out + kEnvelope + "}";
}

// Compares text and not values, so a reordered, dropped or added key fails. The input must already
// be compact and in the order encode writes. T cannot be deduced and has to be named by the
// caller.
template <class T>
void expectStable(const std::string& json) {
  SCOPED_TRACE(json);
  EXPECT_EQ(encode(decode<T>(json)), json);
}

TEST(QrAnalyticsRequests, ParametersByRequest) {
  // Parameters first; any action key is carried unchanged.
  expectStable<CreateQRChartRequest>(body());
  // This request has no use for parameters: a set that is present is ignored when reading and does
  // not come back when writing.
  EXPECT_EQ(encode(decode<CreateQRChartRequest>(body(R"({"filter_key":"filter_code"})"))), body());
  expectStable<GetFilterValuesRequest>(body(R"({"filter_key":"filter_code"})"));
  // An empty object is kept as an empty object, unlike the optional sets below, where null
  // disappears on writing.
  expectStable<PreviewQRChartWithFiltersRequest>(body("{}"));
  // Dates are carried as plain text. Empty strings pass here, and the publish case below accepts a
  // start of "b" with an end of "a", so neither format nor order is checked.
  expectStable<UpdateQRChartDateRangeRequest>(body(R"({"start_date":"","end_date":""})"));
  expectStable<PublishQRChartRequest>(body());
  expectStable<PublishQRChartRequest>(body(R"({"start_date":"b","end_date":"a"})"));
  expectStable<RefreshChartDataRequest>(body());
  expectStable<RefreshChartDataRequest>(body(R"({"granularity":"year"})"));
  // For an optional set null reads the same as a missing key, and both are written by leaving the
  // key out.
  EXPECT_EQ(encode(decode<RefreshChartDataRequest>(body("null"))), body());
  EXPECT_EQ(encode(decode<PublishQRChartRequest>(body("null"))), body());

  // Key order does not matter when reading.
  const auto reordered = decode<GetFilterValuesRequest>(
      R"({"message_id":"m","thread_id":"t","widget_state":"preview_no_analytics_filters",)"
      R"("parameters":{"filter_key":"filter_city_name"},"feature_action_key":"get_filter_values"})");
  EXPECT_EQ(reordered.parameters.filterKey, FilterKeyType::filterCityName);

  // Designated initializers must follow declaration order, so parameters is the last field
  // declared. The expected text still has it first, so the written order comes from the encoder
  // and not from the struct.
  const PreviewQRChartWithFiltersRequest built{
      .featureActionKey = "preview_qr_chart_with_filters",
      .widgetState = AnalyticsWidgetState::previewNoAnalyticsFilters,
      .threadId = "t",
      .messageId = "m",
      .parameters = {},
  };
  EXPECT_EQ(encode(built), R"({"parameters":{},"feature_action_key":"preview_qr_chart_with_filters",)"
                           R"("widget_state":"preview_no_analytics_filters","thread_id":"t","message_id":"m"})");
}

TEST(QrAnalyticsRequests, RequiredKeysAndStates) {
  // A required set separates the two ways of being absent: no key gives keyNotFound, null gives
  // valueNotFound. The c_str() pointers stay valid because the temporary strings live until the
  // end of the whole call.
  testing::expectFailures<GetFilterValuesRequest>({
      {body().c_str(), Kind::keyNotFound, "parameters"},
      {body("null").c_str(), Kind::valueNotFound, "parameters"},
  });
  // The key is required even though an empty object satisfies it.
  testing::expectDecodeError<PreviewQRChartWithFiltersRequest>(body(), Kind::keyNotFound, "parameters");
  testing::expectFailures<UpdateQRChartDateRangeRequest>({
      {body().c_str(), Kind::keyNotFound, "parameters"},
      {body(R"({"start_date":"a"})").c_str(), Kind::keyNotFound, "parameters.end_date"},
  });
  // Only the exact wire spelling of a state is read. The camel-case form and a state outside this
  // enum are both dataCorrupted, not typeMismatch, because the value is a string but not a listed
  // one.
  testing::expectFailures<CreateQRChartRequest>({
      {R"({"feature_action_key":"a","widget_state":"resultAnalytics","thread_id":"t","message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
      {R"({"feature_action_key":"a","widget_state":"qr_code_result","thread_id":"t","message_id":"m"})",
       Kind::dataCorrupted, "widget_state"},
      {R"({"feature_action_key":"a","widget_state":"result_analytics","thread_id":"t"})", Kind::keyNotFound,
       "message_id"},
      {R"({"feature_action_key":null,"widget_state":"result_analytics","thread_id":"t","message_id":"m"})",
       Kind::valueNotFound, "feature_action_key"},
  });
}

// Each of these constants is one action as a bare key and value, to be joined with commas inside a
// core or follow_up object.
constexpr const char* kDates =
    R"("update_qr_chart_date_range":{"parameters":{"start_date":"a","end_date":"b"},"feature_key":"f"})";
// Here filter_key holds an object, while in the request's parameters it is a string.
constexpr const char* kFilters = R"("get_filter_values":{"parameters":{"filter_key":{}},"feature_key":"f"})";
constexpr const char* kPreview = R"("preview_qr_chart_with_filters":{"parameters":{},"feature_key":"f"})";
constexpr const char* kRefresh = R"("refresh_chart_data":{"parameters":{},"feature_key":"f"})";
constexpr const char* kPublish = R"("publish_qr_chart":{"parameters":{},"feature_key":"f"})";
constexpr const char* kReveal = R"("reveal_filter_values":{"parameters":{},"feature_key":"f"})";
constexpr const char* kCreate = R"("create_qr_chart":{"parameters":{},"feature_key":"f"})";

// Both arguments are spliced in without escaping: state must be plain text, and actions must
// already be JSON.
std::string widget(std::string_view state, std::string_view actions) {
  return R"({"state":")" + std::string(state) + R"(","actions":)" + std::string(actions) + "}";
}
// The order of the actions is the order encode writes them, so it matters in the helpers below
// too.
std::string noFiltersCore() {
  return R"({"core":{)" + std::string(kDates) + "," + kFilters + "," + kPreview + "," + kRefresh + "}}";
}
// Differs from noFiltersCore() only by the publish action, so dropping that one gives exactly the
// other text.
std::string withFiltersCore() {
  return R"({"core":{)" + std::string(kDates) + "," + kFilters + "," + kPreview + "," + kPublish + "," + kRefresh +
         "}}";
}
// Has neither get_filter_values nor the preview action in its core, so it cannot be read as either
// of the preview shapes.
std::string resultSets() {
  return R"({"core":{)" + std::string(kDates) + "," + kReveal + "," + kRefresh + R"(},"follow_up":{)" + kCreate + "}}";
}

TEST(QrAnalyticsWidgets, GetFilterValuesWidgetByStateAndFit) {
  using K = GetFilterValuesWidget::Kind;
  struct Case {
    std::string json;
    K kind;
    std::string written;  // empty: written back unchanged
  };
  // The state text is never rewritten to match the kind: the fourth entry decodes as noFilters yet
  // still writes preview_with_analytics_filters. Unknown and empty states are accepted as well,
  // which AnalyticsWidget refuses.
  const Case cases[] = {
      {widget("preview_with_analytics_filters", withFiltersCore()), K::withFilters, ""},
      {widget("result_analytics", resultSets()), K::resultAnalytics, ""},
      {widget("preview_no_analytics_filters", noFiltersCore()), K::noFilters, ""},
      // The with-filters state with only the no-filters actions.
      {widget("preview_with_analytics_filters", noFiltersCore()), K::noFilters, ""},
      // The no-filters state with the with-filters actions: publish is dropped.
      {widget("preview_no_analytics_filters", withFiltersCore()), K::noFilters,
       widget("preview_no_analytics_filters", noFiltersCore())},
      // Without actions the state alone decides; any other text is no filters.
      {widget("result_analytics", "{}"), K::resultAnalytics, ""},
      {widget("preview_with_analytics_filters", "{}"), K::withFilters, ""},
      {widget("", "{}"), K::noFilters, ""},
      {widget("Result_analytics", "{}"), K::noFilters, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const auto decoded = decode<GetFilterValuesWidget>(c.json);
    EXPECT_EQ(decoded.kind(), c.kind);
    EXPECT_EQ(encode(decoded), c.written.empty() ? c.json : c.written);
  }
  // The no-filters attempt's error is the one reported.
  testing::expectFailures<GetFilterValuesWidget>({
      {"[]", Kind::typeMismatch, ""},
      {R"({"state":"result_analytics","actions":{"core":{}}})", Kind::keyNotFound,
       "actions.core.update_qr_chart_date_range"},
      {R"({"state":"result_analytics"})", Kind::keyNotFound, "actions"},
  });
}

TEST(QrAnalyticsWidgets, AnalyticsWidgetByStateOnly) {
  using K = AnalyticsWidget::Kind;
  // The last entry shows that an optional message_id is kept and written after actions.
  const std::pair<std::string, K> cases[] = {
      {widget("result_analytics", resultSets()), K::result},
      {widget("preview_no_analytics_filters", noFiltersCore()), K::previewNoFilters},
      {widget("preview_with_analytics_filters", withFiltersCore()), K::previewWithFilters},
      {widget("result_analytics", "{}"), K::result},
      {R"({"state":"result_analytics","actions":{},"message_id":"m"})", K::result},
  };
  for (const auto& [json, kind] : cases) {
    SCOPED_TRACE(json);
    const auto decoded = decode<AnalyticsWidget>(json);
    EXPECT_EQ(decoded.kind(), kind);
    EXPECT_EQ(encode(decoded), json);
  }
  // The extra publish action does not move the widget to the with-filters case; it is lost on
  // writing.
  EXPECT_EQ(encode(decode<AnalyticsWidget>(widget("preview_no_analytics_filters", withFiltersCore()))),
            widget("preview_no_analytics_filters", noFiltersCore()));
  // A case and a state text that disagree are written as they are; reading
  // that back follows the text.
  const auto mismatched =
      AnalyticsWidget::result(decode<AnalyticsResultWidget>(widget("preview_no_analytics_filters", "{}")));
  // The kind is not stored in the text, so one write and read turns result into previewNoFilters.
  EXPECT_EQ(decode<AnalyticsWidget>(encode(mismatched)).kind(), K::previewNoFilters);

  // In the last entry the core does hold the date-range action, so get_filter_values is the first
  // one found missing. The same actions would fit the result case.
  testing::expectFailures<AnalyticsWidget>({
      {"1", Kind::typeMismatch, ""},
      {R"({"actions":{}})", Kind::keyNotFound, "state"},
      {R"({"state":null,"actions":{}})", Kind::valueNotFound, "state"},
      {R"({"state":3,"actions":{}})", Kind::typeMismatch, "state"},
      {R"({"state":"resultAnalytics","actions":{}})", Kind::dataCorrupted, "state"},
      {R"({"state":"result_analytics"})", Kind::keyNotFound, "actions"},
      // No other case is tried.
      {widget("preview_no_analytics_filters", resultSets()).c_str(), Kind::keyNotFound,
       "actions.core.get_filter_values"},
  });
}

TEST(QrAnalyticsResponses, WidgetMapsAndRequiredMembers) {
  const std::string project = R"({"id":"p"})";
  // The widgets map may be empty, but the failures below show that it may not be null.
  const std::string empty =
      R"({"project":)" + project + R"(,"widgets":{},"action_performed":{"key":"k","feature_key":"analytics_qr_code"}})";
  expectStable<UpdateQRChartDateRangeResponse>(empty);
  expectStable<GetFilterValuesResponse>(empty);
  // Two widget keys, each of its own case; the publish widget takes its
  // state text as it comes.
  const std::string two =
      R"({"project":)" + project + R"(,"widgets":{"a":)" + widget("result_analytics", resultSets()) + R"(,"b":)" +
      widget("preview_no_analytics_filters", "{}") + R"(},"action_performed":{"key":"k","feature_key":"f"}})";
  const auto refreshed = decode<RefreshChartDataResponse>(two);
  EXPECT_EQ(refreshed.widgets.at("a").kind(), AnalyticsWidget::Kind::result);
  EXPECT_EQ(refreshed.widgets.at("b").kind(), AnalyticsWidget::Kind::previewNoFilters);
  // Covers the order of the map entries and of the outer keys, since the whole text is compared.
  EXPECT_EQ(encode(refreshed), two);
  expectStable<PublishQRChartResponse>(R"({"project":)" + project + R"(,"widgets":{"w":)" +
                                       widget("preview_no_analytics_filters", "{}") +
                                       R"(},"action_performed":{"key":"k","feature_key":"f"}})");
  // An EmptyCodable follow-up set reads any value but null as present.
  const auto preview = decode<InitiateQRAnalyticsResponse>(
      R"({"project":{"id":"p"},"widgets":{"w":{"state":"s","actions":{"follow_up":[1]}}},)"
      R"("action_performed":{"key":"k","feature_key":"f"}})");
  // The state "s" is accepted too, so this widget does not check its state against the enum.
  EXPECT_TRUE(preview.widgets.at("w").actions.followUp.has_value());

  // Error paths run through the map key, here "w". Actions may leave core out, but a core that is
  // present must hold its required actions, so an empty one fails.
  testing::expectFailures<CreateQRChartResponse>({
      {R"({"widgets":{},"action_performed":{"key":"k","feature_key":"f"}})", Kind::keyNotFound, "project"},
      {R"({"project":{"id":"p"},"widgets":null,"action_performed":{"key":"k","feature_key":"f"}})", Kind::valueNotFound,
       "widgets"},
      {R"({"project":{"id":"p"},"widgets":{"w":{"state":"s","actions":{"core":{}}}},)"
       R"("action_performed":{"key":"k","feature_key":"f"}})",
       Kind::keyNotFound, "widgets.w.actions.core.update_qr_chart_date_range"},
  });
}

}  // namespace
}  // namespace velk
