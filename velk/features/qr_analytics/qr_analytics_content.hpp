#pragma once

// The content of a QR analytics chart message: the settings the chart was
// computed with, its scan series with totals, and the values offered for
// each filter. The settings are free text here (any granularity, window
// unit or aggregation text decodes); dates and time zones are carried
// unchanged. No record writes a null, and an empty list is written as [].

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/features/link_shortener/analytics_date_range.hpp>

namespace velk {

// Keys written "granularity", "timezone", "window_value", "window_unit",
// "start_date", "end_date", "aggregation_type", then the six filters. A
// filter without a list is not applied; an empty list is a selection of
// nothing.
struct AnalyticsChartParameters {
  std::string granularity;
  std::string windowValue;
  std::string windowUnit;
  std::string startDate;
  std::string endDate;
  std::string timezone;
  std::optional<std::string> aggregationType;
  std::optional<std::vector<std::string>> filterCode;
  std::optional<std::vector<std::string>> filterCountryName;
  std::optional<std::vector<std::string>> filterCityName;
  std::optional<std::vector<std::string>> filterDeviceType;
  std::optional<std::vector<std::string>> filterOperatingSystem;
  std::optional<std::vector<std::string>> filterCampaign;
};
VELK_CODABLE(AnalyticsChartParameters);

namespace detail {
// The filter list of `p` stored under a filter key ("filter_code", ...);
// null for any other key.
std::optional<std::vector<std::string>>* chartFilterList(AnalyticsChartParameters& p, std::string_view key);
const std::optional<std::vector<std::string>>* chartFilterList(const AnalyticsChartParameters& p, std::string_view key);
}  // namespace detail

struct AnalyticsDataPoint {
  std::string date;
  std::int64_t scans = 0;
};
VELK_CODABLE(AnalyticsDataPoint);

// Keys written "data", "granularity", "date_range", "total_scans",
// "average_scans", "total_periods".
struct AnalyticsData {
  std::vector<AnalyticsDataPoint> data;
  AnalyticsDateRange dateRange;
  std::string granularity;
  std::int64_t totalScans = 0;
  double averageScans = 0;
  std::int64_t totalPeriods = 0;
};
VELK_CODABLE(AnalyticsData);

// One QR code offered by the code filter; keys written "id", "name",
// "created_at".
struct FilterCodeItem {
  std::string id;
  std::string createdAt;
  std::string name;
};
VELK_CODABLE(FilterCodeItem);

// The values offered for each filter: whole items for the QR codes, texts
// for the other five.
struct FilterValues {
  std::optional<std::vector<FilterCodeItem>> filterCode;
  std::optional<std::vector<std::string>> filterCountryName;
  std::optional<std::vector<std::string>> filterCityName;
  std::optional<std::vector<std::string>> filterDeviceType;
  std::optional<std::vector<std::string>> filterOperatingSystem;
  std::optional<std::vector<std::string>> filterCampaign;
};
VELK_CODABLE(FilterValues);

// Keys written "id", "analytics", "chart_parameters", "filter_values".
struct AnalyticsChartContent {
  std::string id;
  AnalyticsChartParameters chartParameters;
  AnalyticsData analytics;
  std::optional<FilterValues> filterValues;
};
VELK_CODABLE(AnalyticsChartContent);

}  // namespace velk
