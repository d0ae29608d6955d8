/*
 * Fixes the JSON form of the chart parameters and the chart content. Enumerations are compared
 * directly with their raw texts, while records go through tables: an ok case gives an input and
 * the text expected after decoding and encoding it, and a fails case gives the error kind and the
 * path that must be reported. Reading stops at the first error, so a case with two bad members
 * also pins the order in which members are read. The chart helper and the shared analytics text
 * supply complete documents around the part under test.
 */
#include <gtest/gtest.h>

#include <string>

#include <velk/features/link_shortener/link_analytics_content.hpp>
#include <velk/features/link_shortener/link_analytics_parameters.hpp>

#include "support/json_testing.hpp"

namespace velk {
namespace {

using testing::fails;
using testing::ok;
using testing::roundTrip;
using Kind = DecodingError::Kind;

TEST(LinkAnalyticsParameters, EnumerationsReadOnlyTheirExactTexts) {
  // A granularity added or removed changes this count, which is the sign that the accepted and
  // rejected texts in the cases below need another look.
  EXPECT_EQ(allCases<LinkAnalyticsGranularity>().size(), 3u);
  EXPECT_EQ(rawValue(LinkAnalyticsWindowUnit::months), "months");
  EXPECT_EQ(rawValue(LinkAnalyticsAggregationType::total), "total");
  const std::pair<LinkAnalyticsFilterKey, const char*> filters[] = {
      {LinkAnalyticsFilterKey::filterLinkId, "filter_link_id"},
      {LinkAnalyticsFilterKey::filterCountryName, "filter_country_name"},
      {LinkAnalyticsFilterKey::filterTargetPlatform, "filter_target_platform"},
      {LinkAnalyticsFilterKey::filterLanguage, "filter_language"},
      {LinkAnalyticsFilterKey::filterDestinationUrl, "filter_destination_url"},
      {LinkAnalyticsFilterKey::filterCampaign, "filter_campaign"},
  };
  // Both directions are checked for a key, since a text that is written correctly could still fail
  // to be found on the way back.
  for (auto [key, raw] : filters) {
    EXPECT_EQ(rawValue(key), raw);
    EXPECT_EQ(fromRawValue<LinkAnalyticsFilterKey>(raw), key);
  }
  // Platform texts mix upper and lower case. The third case is called defaultPlatform because
  // default is a C++ keyword, but its JSON text is plain "Default".
  EXPECT_EQ(decode<std::vector<LinkAnalyticsTargetPlatform>>(R"(["iOS","Android","Default"])"),
            (std::vector{LinkAnalyticsTargetPlatform::iOS, LinkAnalyticsTargetPlatform::android,
                         LinkAnalyticsTargetPlatform::defaultPlatform}));
  // An unknown text gives nullopt here. Inside decoded JSON the same miss becomes a dataCorrupted
  // error, as the lower-case "ios" case of the next test shows.
  for (const char* text : {"ios", "android", "default", "Day"}) {
    EXPECT_EQ(fromRawValue<LinkAnalyticsTargetPlatform>(text), std::nullopt) << text;
  }
  // The hash is that of the raw text, not of the enumerator's number, so reordering the cases does
  // not change it.
  EXPECT_EQ(std::hash<LinkAnalyticsGranularity>{}(LinkAnalyticsGranularity::week),
            std::hash<std::string_view>{}("week"));
}

TEST(LinkAnalyticsParameters, AllOptionalNoNullsTimezoneSecond) {
  // Members stand in the order in which they are written, because the round trip must give this
  // same text back. The window value is the string "7", not a number, and the empty country list
  // has to survive as [].
  const std::string full =
      R"({"granularity":"month","timezone":"Europe/Berlin","window_value":"7","window_unit":"days",)"
      R"("start_date":"2026-01-01","end_date":"2026-01-31","aggregation_type":"total","filter_link_id":["l1"],)"
      R"("filter_country_name":[],"filter_target_platform":["Default"],"filter_language":["de"],)"
      R"("filter_destination_url":["https://a"],"filter_campaign":["c"]})";
  testing::expectRoundTrip<ChartParameters>(full);
  // For an optional member null equals absence and is left out of the output, while an empty list
  // counts as present. A required member tells the two apart: filter_key missing gives
  // keyNotFound, filter_key null gives valueNotFound. A value of the wrong JSON type gives
  // typeMismatch, and a string outside the enumeration gives dataCorrupted.
  testing::runCases({
      ok("empty chart", roundTrip<ChartParameters>(), "{}", "{}"),
      ok("empty date range", roundTrip<ChartDateRangeParameters>(), "{}", "{}"),
      ok("empty filters", roundTrip<PreviewFilterParameters>(), "{}", "{}"),
      ok("start date only", roundTrip<ChartDateRangeParameters>(), R"({"start_date":"2026-01-01","granularity":null})",
         R"({"start_date":"2026-01-01"})"),
      ok("empty platform list kept, null dropped", roundTrip<PreviewFilterParameters>(),
         R"({"filter_target_platform":[],"filter_campaign":null})", R"({"filter_target_platform":[]})"),
      fails("granularity hour", roundTrip<ChartParameters>(), R"({"granularity":"hour"})", Kind::dataCorrupted,
            "granularity"),
      fails("granularity capitalised", roundTrip<ChartDateRangeParameters>(), R"({"granularity":"Day"})",
            Kind::dataCorrupted, "granularity"),
      fails("aggregation unique", roundTrip<ChartParameters>(), R"({"aggregation_type":"unique"})", Kind::dataCorrupted,
            "aggregation_type"),
      fails("window value as number", roundTrip<ChartParameters>(), R"({"window_value":7})", Kind::typeMismatch,
            "window_value"),
      // The time zone is read second, before the window.
      fails("timezone before window", roundTrip<ChartParameters>(), R"({"window_value":7,"timezone":1})",
            Kind::typeMismatch, "timezone"),
      fails("platform in lower case", roundTrip<PreviewFilterParameters>(), R"({"filter_target_platform":["ios"]})",
            Kind::dataCorrupted, "filter_target_platform[0]"),
      fails("filter of numbers", roundTrip<PreviewFilterParameters>(), R"({"filter_language":[1]})", Kind::typeMismatch,
            "filter_language[0]"),
      ok("filter key", roundTrip<GetFilterValuesParameters>(), R"({"filter_key":"filter_campaign"})",
         R"({"filter_key":"filter_campaign"})"),
      fails("filter key missing", roundTrip<GetFilterValuesParameters>(), "{}", Kind::keyNotFound, "filter_key"),
      fails("filter key null", roundTrip<GetFilterValuesParameters>(), R"({"filter_key":null})", Kind::valueNotFound,
            "filter_key"),
      fails("filter key unknown", roundTrip<GetFilterValuesParameters>(), R"({"filter_key":"filter_city"})",
            Kind::dataCorrupted, "filter_key"),
  });
}

// A complete analytics object in written order. An average of 2.5 does not follow from 2 clicks in
// 1 period, yet the text round-trips: the figures are carried as given and not compared with one
// another.
const std::string kAnalytics =
    R"({"data":[{"date":"2026-01-01","clicks":2}],"granularity":"day","date_range":{"start":"s","end":"e"},)"
    R"("total_clicks":2,"average_clicks":2.5,"total_periods":1})";

// Both arguments are pasted in as raw JSON. The rest lands just before the closing brace, so it
// must begin with a comma unless it is empty.
std::string chart(const std::string& analytics, const std::string& rest = "") {
  return R"({"analytics":)" + analytics + R"(,"chart_parameters":{})" + rest + "}";
}

TEST(LinkAnalyticsChartContent, AnalyticsFirstAndStrictNumbers) {
  testing::expectRoundTrip<LinkAnalyticsChartContent>(chart(kAnalytics));
  // Filter value keys are free text: "Windows" is accepted under filter_target_platform although
  // it is not among the platform texts used for the filter parameters.
  testing::expectRoundTrip<LinkAnalyticsChartContent>(
      chart(kAnalytics,
            R"(,"filter_values":{"filter_link_id":[{"key":"l1","value":"Link"}],)"
            R"("filter_target_platform":[{"key":"Windows","value":""}],"filter_campaign":[]},"published_at":"p")"));
  // Click counts are integers and the average is a floating-point number. So 1.5 clicks is
  // dataCorrupted rather than typeMismatch, being a number without an exact integer value, while
  // an average of 2 is accepted and written as 2.0. Incomplete objects can be used because the
  // first error ends the reading: {"data":null} lacks other required members too, but data is read
  // before them.
  testing::runCases({
      ok("empty filter values kept", roundTrip<LinkAnalyticsChartContent>(),
         chart(kAnalytics, R"(,"filter_values":{},"published_at":null)"), chart(kAnalytics, R"(,"filter_values":{})")),
      ok("integral average", roundTrip<LinkAnalyticsData>(),
         R"({"data":[],"granularity":"week","date_range":{"start":"","end":""},"total_clicks":0,)"
         R"("average_clicks":2,"total_periods":0})",
         R"({"data":[],"granularity":"week","date_range":{"start":"","end":""},"total_clicks":0,)"
         R"("average_clicks":2.0,"total_periods":0})"),
      fails("analytics first", roundTrip<LinkAnalyticsChartContent>(), "{}", Kind::keyNotFound, "analytics"),
      fails("chart parameters required", roundTrip<LinkAnalyticsChartContent>(), R"({"analytics":)" + kAnalytics + "}",
            Kind::keyNotFound, "chart_parameters"),
      fails("data null", roundTrip<LinkAnalyticsData>(), R"({"data":null})", Kind::valueNotFound, "data"),
      fails("fractional clicks", roundTrip<LinkAnalyticsChartContent>(),
            chart(R"({"data":[{"date":"d","clicks":1.5}]})"), Kind::dataCorrupted, "analytics.data[0].clicks"),
      fails("granularity before date range", roundTrip<LinkAnalyticsData>(),
            R"({"data":[],"date_range":5,"granularity":"hour"})", Kind::dataCorrupted, "granularity"),
      fails("average as text", roundTrip<LinkAnalyticsData>(),
            R"({"data":[],"granularity":"day","date_range":{"start":"","end":""},"total_clicks":0,)"
            R"("average_clicks":"2","total_periods":0})",
            Kind::typeMismatch, "average_clicks"),
      fails("filter value without value", roundTrip<LinkAnalyticsChartContent>(),
            chart(kAnalytics, R"(,"filter_values":{"filter_language":[{"key":"de"}]})"), Kind::keyNotFound,
            "filter_values.filter_language[0].value"),
      fails("date range needs both", roundTrip<AnalyticsDateRange>(), R"({"end":"e"})", Kind::keyNotFound, "start"),
  });
}

}  // namespace
}  // namespace velk
