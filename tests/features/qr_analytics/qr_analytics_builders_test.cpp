// The QR analytics mapped data: the three layers of chart parameters over
// a fixed clock, the widget-key check, the project and the typed widget.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

#include <velk/core/clock.hpp>
#include <velk/features/qr_analytics/qr_analytics_builders.hpp>
#include <velk/features/qr_analytics/qr_analytics_responses.hpp>

#include "features/qr_analytics/qr_analytics_testing.hpp"
#include "support/clock_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

// The text form of the fixture's clock value: 20513 days of 86400 seconds plus 43200 for noon make
// 1772366400. If one of the two changes, the other has to follow.
constexpr const char* kNow = "2026-03-01T12:00:00Z";

class QrAnalyticsMappedData : public ::testing::Test {
 protected:
  // Replaces three columns of the bare row and leaves the rest. The widget key defaults to a
  // recognized one, because the mapping throws on an unknown key before a test could look at its
  // chart.
  static AnalyticsQueryRow row(std::optional<std::string> parametersJson, std::optional<std::string> analyticsJson,
                               std::string widgetKey = "qr_analytics_chart") {
    AnalyticsQueryRow r = testing::bareAnalyticsRow();
    r.parametersJson = std::move(parametersJson);
    r.analyticsJson = std::move(analyticsJson);
    r.widgetKey = std::move(widgetKey);
    return r;
  }
  // The mapped data carry the chart parameters twice, in the content and beside it. Reading them
  // through this helper checks in every test that uses it that both copies agree.
  static std::string chartOf(const AnalyticsMappedData& data) {
    EXPECT_EQ(encode(data.content.chartParameters), encode(*data.chartParameters));
    return encode(*data.chartParameters);
  }

  // A member, so that the time is fixed before each test body starts and released after it ends;
  // gtest builds a new fixture object for every test.
  ScopedFixedClock clock{Clock::TimePoint(std::chrono::seconds(1772366400))};
};

// The defaults with `members` (written keys, in key order) in place of
// theirs or added after them.
std::string defaultsWith(std::string_view granularity, std::string_view extra = {}) {
  // Both default dates are the current time, although the window says 7 days. `extra` is put right
  // before the closing brace and must bring its own leading comma, as in ,"filter_code":["qr-1"].
  // The order matters because chartOf is compared as text.
  return R"({"granularity":")" + std::string(granularity) +
         R"(","timezone":"UTC","window_value":"7","window_unit":"days","start_date":")" + kNow + R"(","end_date":")" +
         kNow + R"(","aggregation_type":"total")" + std::string(extra) + "}";
}

TEST_F(QrAnalyticsMappedData, DefaultsWithoutSavedOrStoredParameters) {
  // Both JSON columns are absent and the widget key is empty. The empty key does not throw but
  // resolves to qr_analytics_chart, as the last check shows.
  const auto data = buildAnalyticsMappedData(row(std::nullopt, std::nullopt, ""));
  EXPECT_EQ(chartOf(data), defaultsWith("day"));
  testing::expectSameJson(
      encode(data.content),
      std::string(R"({"id":"qa","analytics":{"data":[],"granularity":"day","date_range":{"start":")") + kNow +
          R"(","end":")" + kNow + R"("},"total_scans":0,"average_scans":0.0,"total_periods":0},"chart_parameters":)" +
          defaultsWith("day") + "}");
  EXPECT_EQ(data.widgetKey, AnalyticsWidgetKey::qrAnalyticsChart);
}

// A clock that moves on by a second on every read: one mapping reads it
// once, so the chart's dates and the empty data's date range agree.
Clock::TimePoint advancingClock() {
  // fetch_add returns the count before the increment, so the first read gives 1772366400, the
  // second 1772366401. The counter is static and is not reset between uses.
  static std::atomic<std::int64_t> reads{0};
  return Clock::TimePoint(std::chrono::seconds(1772366400 + reads.fetch_add(1)));
}

// A plain TEST, since the fixture would hold the clock still and a second reading within one
// mapping would go unnoticed.
TEST(QrAnalyticsMappedDataClock, OneReadingServesBothDefaultDates) {
  // Scoped, so that a failing mapping leaves no source behind.
  testing::ScopedClockSource clock(advancingClock);
  const auto data = buildAnalyticsMappedData(testing::bareAnalyticsRow());
  const auto later = buildAnalyticsMappedData(testing::bareAnalyticsRow());
  const auto& chart = data.content.chartParameters;
  // If the mapping read the clock separately for the chart and for the data, these dates would lie
  // a second apart.
  EXPECT_EQ(chart.startDate, data.content.analytics.dateRange.start);
  EXPECT_EQ(chart.endDate, data.content.analytics.dateRange.end);
  EXPECT_EQ(chart.startDate, chart.endDate);
  // The clock did move between the mappings.
  EXPECT_NE(later.content.chartParameters.startDate, chart.startDate);
  // The second mapping has a later time than the first but agrees within itself, so the reading is
  // taken anew per mapping and not kept.
  EXPECT_EQ(later.content.chartParameters.startDate, later.content.analytics.dateRange.start);
}

TEST_F(QrAnalyticsMappedData, SavedParameterEdgeCases) {
  // The expected chart is a std::string because most cases build it at run time from the defaults.
  struct Case {
    const char* name;
    const char* parametersJson;
    std::string chart;
  };
  // Filter values are JSON lists written inside a JSON string, hence the escaped quotes. An
  // unreadable filter value leaves that filter absent, which differs from a saved []. An entry
  // whose value is null, a number or missing rejects the whole list; the valid "week" ahead of it
  // is there to show that it is lost too. Entries with unknown keys cost only themselves.
  const Case cases[] = {
      {"later value wins", R"([{"key":"granularity","value":"week"},{"key":"granularity","value":"month"}])",
       defaultsWith("month")},
      {"settings taken as saved", R"([{"key":"granularity","value":"fortnight"},{"key":"timezone","value":""}])",
       R"({"granularity":"fortnight","timezone":"","window_value":"7","window_unit":"days","start_date":")" +
           std::string(kNow) + R"(","end_date":")" + kNow + R"(","aggregation_type":"total"})"},
      {"a filter list", R"([{"key":"filter_country_name","value":"[\"DE\",\"FR\"]"}])",
       defaultsWith("day", R"(,"filter_country_name":["DE","FR"])")},
      {"an empty filter list", R"([{"key":"filter_country_name","value":"[]"}])",
       defaultsWith("day", R"(,"filter_country_name":[])")},
      {"a bare filter value", R"([{"key":"filter_country_name","value":"DE"}])", defaultsWith("day")},
      {"a list that is not all texts", R"([{"key":"filter_campaign","value":"[\"a\",1]"}])", defaultsWith("day")},
      {"an unreadable value drops an earlier list",
       R"([{"key":"filter_city_name","value":"[\"Berlin\"]"},{"key":"filter_city_name","value":"Berlin"}])",
       defaultsWith("day")},
      {"a null value rejects the list", R"([{"key":"granularity","value":"week"},{"key":"timezone","value":null}])",
       defaultsWith("day")},
      {"a number rejects the list", R"([{"key":"granularity","value":"week"},{"key":"window_value","value":7}])",
       defaultsWith("day")},
      {"a missing value rejects the list", R"([{"key":"granularity","value":"week"},{"key":"timezone"}])",
       defaultsWith("day")},
      {"other keys are skipped",
       R"([{"key":"","value":"x"},{"key":"window","value":"3"},{"key":"aggregation_type","value":"unique"}])",
       R"({"granularity":"day","timezone":"UTC","window_value":"7","window_unit":"days","start_date":")" +
           std::string(kNow) + R"(","end_date":")" + kNow + R"(","aggregation_type":"unique"})"},
      {"not a list", R"({"granularity":"week"})", defaultsWith("day")},
      {"not JSON", "granularity=week", defaultsWith("day")},
  };
  for (const auto& c : cases) {
    // Names the case in the failure output, since all of them fail on the same line.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(chartOf(buildAnalyticsMappedData(row(c.parametersJson, std::nullopt))), c.chart);
  }
}

TEST_F(QrAnalyticsMappedData, StoredChartParametersOverSavedOnes) {
  // Both saved settings differ from the defaults, so the results below show which layer each value
  // came from.
  const std::string saved = R"([{"key":"filter_code","value":"[\"qr-1\"]"},{"key":"granularity","value":"week"}])";
  // Left without its closing brace, so that each use can append further members before closing the
  // object.
  const std::string stored =
      R"({"granularity":"hour","window_value":"1","window_unit":"days","start_date":"a","end_date":"b",)"
      R"("timezone":"UTC")";
  // The six texts come from the stored object; aggregation and filters only
  // where it has them. Without the data fields the analytics are empty.
  const auto merged = buildAnalyticsMappedData(row(saved, R"({"chart_parameters":)" + stored + "}}"));
  // "hour" replaces the saved "week", the aggregation type falls through to the default, and the
  // filter comes from the saved layer.
  EXPECT_EQ(chartOf(merged),
            R"({"granularity":"hour","timezone":"UTC","window_value":"1","window_unit":"days","start_date":"a",)"
            R"("end_date":"b","aggregation_type":"total","filter_code":["qr-1"]})");
  // The stored dates "a" and "b" apply to the chart only; the empty analytics still take their
  // range from the clock.
  EXPECT_EQ(merged.content.analytics.dateRange.start, kNow);
  const auto ownLists = buildAnalyticsMappedData(
      row(saved, R"({"chart_parameters":)" + stored + R"(,"aggregation_type":"unique","filter_code":[]}})"));
  // A stored empty list counts as a value and replaces the saved ["qr-1"]; only an absent filter
  // lets the saved one through.
  EXPECT_EQ(chartOf(ownLists),
            R"({"granularity":"hour","timezone":"UTC","window_value":"1","window_unit":"days","start_date":"a",)"
            R"("end_date":"b","aggregation_type":"unique","filter_code":[]})");

  // Whatever does not read leaves the saved parameters.
  const std::string savedOnly = defaultsWith("week", R"(,"filter_code":["qr-1"])");
  // The stored object counts as a whole or not at all. The first text lacks "timezone" and the
  // last has a number as window_value, and in both "hour" is discarded along with the rest,
  // leaving the saved "week".
  for (const char* analytics :
       {R"({"chart_parameters":{"granularity":"hour","window_value":"1","window_unit":"days","start_date":"a",)"
        R"("end_date":"b"}})",
        R"({"chart_parameters":"hour"})", R"({"chart_parameters":null})", "{}", "[]", "not json",
        R"({"chart_parameters":{"granularity":"hour","window_value":1,"window_unit":"days","start_date":"a",)"
        R"("end_date":"b","timezone":"UTC"}})"}) {
    SCOPED_TRACE(analytics);
    EXPECT_EQ(chartOf(buildAnalyticsMappedData(row(saved, analytics))), savedOnly);
  }
}

TEST_F(QrAnalyticsMappedData, ChartDataAndWidgetKey) {
  // Data that decode stand, whatever else the object holds.
  const std::string data =
      R"({"data":[{"date":"d","scans":2}],"granularity":"week","date_range":{"start":"s","end":"e"},)"
      R"("total_scans":2,"average_scans":2.0,"total_periods":1})";
  // The data fields sit at the top level of the same column that can hold "chart_parameters", and
  // they decode without that member.
  EXPECT_EQ(encode(buildAnalyticsMappedData(row(std::nullopt, data)).content.analytics), data);
  // "data" alone is not enough: the object does not decode as analytics, so the empty analytics
  // with granularity "day" take its place.
  EXPECT_EQ(buildAnalyticsMappedData(row(std::nullopt, R"({"data":[]})")).content.analytics.granularity, "day");

  try {
    (void)buildAnalyticsMappedData(row(std::nullopt, std::nullopt, "qr_create_code"));
    // Without this line the test would pass if nothing were thrown. An exception of another type
    // is not caught here and is reported by gtest as a failure.
    ADD_FAILURE() << "no error";
  } catch (const AnalyticsMapperError& e) {
    EXPECT_EQ(e.kind(), AnalyticsMapperError::Kind::invalidFieldType);
    // The message names both the column and the rejected value.
    EXPECT_EQ(std::string(e.what()),
              "AnalyticsMapperError: invalidFieldType (widget_key: unrecognized value 'qr_create_code')");
  }
}

TEST_F(QrAnalyticsMappedData, ProjectAndTypedWidget) {
  const auto r = row(std::nullopt, std::nullopt, "");
  const auto data = buildAnalyticsMappedData(r);
  // The project gets the resolved key from the mapped data, not the row's empty one, so its
  // message carries qr_analytics_chart.
  const auto project = buildAnalyticsProject(r, data.widgetKey, data.content);
  EXPECT_EQ(project.thread->messages.at(0).widgetKey, "qr_analytics_chart");
  EXPECT_EQ(project.thread->messages.at(0).createdAt, "e");
  EXPECT_EQ(project.updatedAt, "b");

  // No actions: an empty "actions", which the result widget reads.
  const auto bare =
      buildAnalyticsTypedWidget<ResultAnalyticsCoreActions, ResultAnalyticsFollowUpActions>(r, std::nullopt);
  EXPECT_EQ(encode(bare), R"({"state":"result_analytics","actions":{},"message_id":"m"})");
  // Parameter values keep their kinds through the payload.
  AnalyticsWidgetActionsResult actions;
  // The map is optional and has to be created before an action can be put into it.
  actions.followUp.emplace();
  actions.followUp->emplace("create_qr_chart", AnalyticsAssembledAction{"f", {{"b", AnyCodableValue::bool_(true)}}});
  // With AnyCodableValue as the follow-up type the actions stay free JSON, so the test can see
  // that the boolean is still true and has not become a text or number.
  const auto widget = buildAnalyticsTypedWidget<EmptyCodable, AnyCodableValue>(r, actions);
  testing::expectSameJson(encode(*widget.actions.followUp),
                          R"({"create_qr_chart":{"feature_key":"f","parameters":{"b":true}}})");
  // A core part without every action of its set fails as the reader says.
  actions.core.emplace();
  // The core map now holds one action of the set. It is readable in itself, so the error concerns
  // the first one found missing.
  actions.core->emplace("reveal_filter_values", AnalyticsAssembledAction{"f", {}});
  try {
    (void)buildAnalyticsTypedWidget<ResultAnalyticsCoreActions, ResultAnalyticsFollowUpActions>(r, actions);
    ADD_FAILURE() << "no error";
  } catch (const DecodingError& e) {
    // The path starts at the widget's "actions" member, so the error comes from decoding the
    // assembled widget and reaches the caller as a DecodingError.
    EXPECT_EQ(e.pathString(), "actions.core.update_qr_chart_date_range");
  }
}

}  // namespace
}  // namespace velk
