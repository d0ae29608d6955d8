#pragma once

// The content of a link analytics chart message: its settings, its click
// series with totals, the values known for its filters and its publication
// time. These come from the back end only and are carried unchanged; nothing
// relates the totals to the series or the points to the date range.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/features/link_shortener/analytics_date_range.hpp>
#include <velk/features/link_shortener/link_analytics_parameters.hpp>

namespace velk {

// One point of a click series; also the point of a short link's analytics.
struct LinkAnalyticsDataPoint {
  std::string date;
  std::int64_t clicks = 0;
  bool operator==(const LinkAnalyticsDataPoint&) const = default;
};
VELK_CODABLE(LinkAnalyticsDataPoint);

// The charted series and its totals; keys are read and written as "data",
// "granularity", "date_range", "total_clicks", "average_clicks",
// "total_periods".
struct LinkAnalyticsData {
  std::vector<LinkAnalyticsDataPoint> data;
  AnalyticsDateRange dateRange;
  LinkAnalyticsGranularity granularity = LinkAnalyticsGranularity::day;
  std::int64_t totalClicks = 0;
  double averageClicks = 0;
  std::int64_t totalPeriods = 0;
  bool operator==(const LinkAnalyticsData&) const = default;
};
VELK_CODABLE(LinkAnalyticsData);

// One filter value as free key and value texts.
struct FilterValueItem {
  std::string key;
  std::string value;
  bool operator==(const FilterValueItem&) const = default;
};
VELK_CODABLE(FilterValueItem);

// The known values of the six filters; every list, the platform one
// included, holds free texts.
struct LinkAnalyticsFilterValues {
  std::optional<std::vector<FilterValueItem>> filterLinkId;
  std::optional<std::vector<FilterValueItem>> filterCountryName;
  std::optional<std::vector<FilterValueItem>> filterTargetPlatform;
  std::optional<std::vector<FilterValueItem>> filterLanguage;
  std::optional<std::vector<FilterValueItem>> filterDestinationUrl;
  std::optional<std::vector<FilterValueItem>> filterCampaign;
  bool operator==(const LinkAnalyticsFilterValues&) const = default;
};
VELK_CODABLE(LinkAnalyticsFilterValues);

// Keys are read and written with "analytics" first: "analytics",
// "chart_parameters", "filter_values", "published_at".
struct LinkAnalyticsChartContent {
  ChartParameters chartParameters;
  LinkAnalyticsData analytics;
  std::optional<LinkAnalyticsFilterValues> filterValues;
  std::optional<std::string> publishedAt;
  bool operator==(const LinkAnalyticsChartContent&) const = default;
};
VELK_CODABLE(LinkAnalyticsChartContent);

}  // namespace velk
