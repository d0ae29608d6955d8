// The QR analytics chart content and the typed action parameters: key
// orders, presence, [] apart from absent, and the closed vocabularies of
// the parameters against the free texts of the content.

#include <gtest/gtest.h>

#include <velk/features/qr_analytics/qr_analytics_content.hpp>
#include <velk/features/qr_analytics/qr_analytics_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using Kind = DecodingError::Kind;
using testing::expectRoundTrip;

// Round trips compare the written text, so the records need no equality.
template <class T>
void expectWrittenBack(std::string_view json, std::string_view written) {
  // Adds the input to the failure output, because the checks below are shared by many calls.
  SCOPED_TRACE(std::string(json));
  const std::string once = encode(decode<T>(json));
  EXPECT_EQ(once, written);
  // The written text is read and written once more and must not change, so the writer's own output
  // has to be readable and already in its final order.
  EXPECT_EQ(encode(decode<T>(once)), written);
}

// For input that is already in the writer's order. A reordered, dropped or added member makes the
// text differ and fails.
template <class T>
void expectStable(std::string_view json) {
  expectWrittenBack<T>(json, json);
}

// "fortnight" is not in the granularity vocabulary, which shows that the content takes free text
// here. Empty and filled lists alternate, so a filter written under its neighbour's key, or an
// empty one left out, changes the text.
constexpr const char* kChartParameters =
    R"({"granularity":"fortnight","timezone":"UTC","window_value":"7","window_unit":"days","start_date":"a",)"
    R"("end_date":"b","aggregation_type":"total","filter_code":[],"filter_country_name":["DE"],)"
    R"("filter_city_name":[],"filter_device_type":["ios"],"filter_operating_system":[],"filter_campaign":["c"]})";

TEST(QrAnalyticsContent, KeyOrdersAndPresence) {
  // Free texts in the settings, [] kept apart from absent, "timezone" second.
  expectStable<AnalyticsChartParameters>(kChartParameters);
  // kChartParameters is a pointer and cannot be joined like adjacent literals, so the text is put
  // together as a std::string.
  const std::string content =
      std::string(R"({"id":"qa","analytics":{"data":[{"date":"d","scans":3}],"granularity":"hour",)"
                  R"("date_range":{"start":"s","end":"e"},"total_scans":3,"average_scans":1.5,"total_periods":2},)"
                  R"("chart_parameters":)") +
      kChartParameters +
      R"(,"filter_values":{"filter_code":[{"id":"q","name":"n","created_at":"c"}],"filter_campaign":[]}})";
  expectStable<AnalyticsChartContent>(content);
  // No filter values, null or missing; an integral average reads as a double.
  expectWrittenBack<AnalyticsChartContent>(
      R"({"filter_values":null,"chart_parameters":{"granularity":"day","timezone":"UTC","window_value":"7",)"
      R"("window_unit":"days","start_date":"a","end_date":"b"},"id":"qa","analytics":{"data":[],)"
      R"("granularity":"day","date_range":{"start":"s","end":"e"},"total_scans":0,"average_scans":3,)"
      R"("total_periods":0}})",
      R"({"id":"qa","analytics":{"data":[],"granularity":"day","date_range":{"start":"s","end":"e"},)"
      R"("total_scans":0,"average_scans":3.0,"total_periods":0},"chart_parameters":{"granularity":"day",)"
      R"("timezone":"UTC","window_value":"7","window_unit":"days","start_date":"a","end_date":"b"}})");
  // With no list present the record is an empty object, while in the content above an empty
  // filter_campaign is kept as [].
  expectStable<FilterValues>("{}");
}

TEST(QrAnalyticsContent, RequiredKeysAndStrictTexts) {
  // Three failures that must stay distinct: a value of the wrong type, with 7 not converted to
  // "7"; a key that is not there; and a key whose value is null.
  testing::expectFailures<AnalyticsChartParameters>({
      {R"({"granularity":"day","window_value":7,"window_unit":"days","start_date":"a","end_date":"b",)"
       R"("timezone":"UTC"})",
       Kind::typeMismatch, "window_value"},
      {R"({"granularity":"day","window_value":"7","window_unit":"days","start_date":"a","end_date":"b"})",
       Kind::keyNotFound, "timezone"},
      {R"({"granularity":null,"window_value":"7","window_unit":"days","start_date":"a","end_date":"b",)"
       R"("timezone":"UTC"})",
       Kind::valueNotFound, "granularity"},
  });
  // Scan counts are whole numbers: 1.5 is a number, so it is reported as corrupted data and not as
  // a type mismatch. The path gives the index of the list element.
  testing::expectFailures<AnalyticsData>({
      {R"({"data":[],"date_range":{"start":"s"},"granularity":"day","total_scans":0,"average_scans":0,)"
       R"("total_periods":0})",
       Kind::keyNotFound, "date_range.end"},
      {R"({"data":[{"date":"d","scans":1.5}],"date_range":{"start":"s","end":"e"},"granularity":"day",)"
       R"("total_scans":0,"average_scans":0,"total_periods":0})",
       Kind::dataCorrupted, "data[0].scans"},
  });
  testing::expectDecodeError<FilterCodeItem>(R"({"id":"q","name":"n"})", Kind::keyNotFound, "created_at");
}

TEST(QrAnalyticsParameters, VocabulariesAreClosed) {
  // Goes over the type's own list of cases, so a new value is covered here without being named.
  for (GranularityType g : allCases<GranularityType>()) EXPECT_EQ(fromRawValue<GranularityType>(rawValue(g)), g);
  // Fixes the size of the vocabulary, so adding or removing a granularity has to be acknowledged
  // here.
  EXPECT_EQ(allCases<GranularityType>().size(), 5u);
  // The raw values are matched with their letter case.
  EXPECT_EQ(fromRawValue<WindowUnitType>("Days"), std::nullopt);
  EXPECT_EQ(fromRawValue<AggregationType>("unique"), AggregationType::unique);
  EXPECT_EQ(decode<AnalyticsGetFilterValuesParameters>(R"({"filter_key":"filter_campaign"})").filterKey,
            FilterKeyType::filterCampaign);
  // The key needs its full text, so "campaign" without the filter_ prefix is rejected. Null is
  // reported as a missing value, not as an unknown one.
  testing::expectFailures<AnalyticsGetFilterValuesParameters>({
      {R"({"filter_key":"campaign"})", Kind::dataCorrupted, "filter_key"},
      {R"({"filter_key":null})", Kind::valueNotFound, "filter_key"},
  });
  // An optional setting outside its vocabulary fails the whole record.
  testing::expectFailures<AnalyticsRefreshParameters>({
      {R"({"granularity":"fortnight"})", Kind::dataCorrupted, "granularity"},
      {R"({"window_unit":""})", Kind::dataCorrupted, "window_unit"},
      {R"({"window_value":7})", Kind::typeMismatch, "window_value"},
  });
  // Both dates are required in this record, and null does not count as a date.
  testing::expectFailures<AnalyticsDateRangeParameters>({
      {R"({"start_date":"a"})", Kind::keyNotFound, "end_date"},
      {R"({"end_date":"b","start_date":null})", Kind::valueNotFound, "start_date"},
  });
  // The text "true" is not taken as a boolean. Map names become part of the path, and a single bad
  // entry, here "b", fails the map although "a" is complete.
  testing::expectFailures<AnalyticsGetFilterValuesWidgetParameters>({
      {R"({"filter_key":{"filter_code":{"display_name":"x","required":"true"}}})", Kind::typeMismatch,
       "filter_key.filter_code.required"},
      {R"({"filter_key":{"a":{"required":true,"display_name":"x"},"b":{"required":true}}})", Kind::keyNotFound,
       "filter_key.b.display_name"},
  });
}

TEST(QrAnalyticsParameters, KeyOrdersAndPresence) {
  // Every setting in this record is optional, and an absent one is left out instead of being
  // written as null.
  expectStable<AnalyticsRefreshParameters>("{}");
  expectStable<AnalyticsApplyFiltersParameters>("{}");
  expectStable<AnalyticsApplyFiltersParameters>(R"({"filter_code":[],"filter_campaign":["c"]})");
  // The input has its dates in reverse; the written order belongs to the record and not to the
  // text it came from.
  expectWrittenBack<AnalyticsDateRangeParameters>(R"({"end_date":"b","start_date":"a"})",
                                                  R"({"start_date":"a","end_date":"b"})");
  // Settings first, the dates after them, then the filters; the publish
  // record is built with its dates first.
  const std::string publish =
      R"({"granularity":"week","timezone":"UTC","window_value":"4","window_unit":"weeks","aggregation_type":"unique",)"
      R"("start_date":"a","end_date":"b","filter_code":["q"],"filter_country_name":[],"filter_city_name":["x"],)"
      R"("filter_device_type":["d"],"filter_operating_system":["o"],"filter_campaign":["c"]})";
  expectStable<AnalyticsPublishParameters>(publish);
  // The same text is stable for both records, so refresh and publish share one key order. A change
  // to one of them has to be made to the other as well.
  expectStable<AnalyticsRefreshParameters>(publish);
  AnalyticsPublishParameters built;
  built.endDate = "before";
  // The required start_date is written even when it is empty, while the optional settings and
  // filters that were never set do not appear.
  EXPECT_EQ(encode(built), R"({"start_date":"","end_date":"before"})");
  // The dates are plain texts and are not compared: a start of "b" after an end of "a" is accepted
  // and written back unchanged.
  expectStable<AnalyticsDateRangeParameters>(
      R"({"granularity":"hour","timezone":"Z","window_value":"1","window_unit":"days","aggregation_type":"total",)"
      R"("start_date":"b","end_date":"a"})");
  // The widget's filter map takes any name and writes "required" first.
  expectStable<AnalyticsGetFilterValuesWidgetParameters>(R"({"filter_key":{}})");
  // Unlike the closed key in the parameters above, a name outside the filter vocabulary is
  // accepted here as a map key.
  expectStable<AnalyticsGetFilterValuesWidgetParameters>(
      R"({"filter_key":{"not_a_filter":{"required":true,"display_name":"N"}}})");
}

}  // namespace
}  // namespace velk
