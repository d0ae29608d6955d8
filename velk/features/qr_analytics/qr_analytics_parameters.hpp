#pragma once

// The typed parameters of the QR analytics actions: what a request sends and
// what the widget's actions carry. Unlike the chart content, which keeps its
// settings as free text, these hold granularity, window unit, aggregation
// and filter key as closed enumerations, so a value outside the vocabulary
// fails the whole record. No record writes a null; an empty filter list is
// a value of its own, written as [].

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>

namespace velk {

enum class GranularityType { hour, day, week, month, year };
constexpr auto velkEnumTable(GranularityType) {
  using enum GranularityType;
  return makeEnumTable<GranularityType>(
      "GranularityType", {{hour, "hour"}, {day, "day"}, {week, "week"}, {month, "month"}, {year, "year"}});
}

enum class WindowUnitType { days, weeks, months };
constexpr auto velkEnumTable(WindowUnitType) {
  using enum WindowUnitType;
  return makeEnumTable<WindowUnitType>("WindowUnitType", {{days, "days"}, {weeks, "weeks"}, {months, "months"}});
}

enum class AggregationType { total, unique };
constexpr auto velkEnumTable(AggregationType) {
  using enum AggregationType;
  return makeEnumTable<AggregationType>("AggregationType", {{total, "total"}, {unique, "unique"}});
}

// The six filters; their raw values are also the keys of the filter lists
// in the chart parameters, the filter values and the records below.
enum class FilterKeyType {
  filterCode,
  filterCountryName,
  filterCityName,
  filterDeviceType,
  filterOperatingSystem,
  filterCampaign,
};
constexpr auto velkEnumTable(FilterKeyType) {
  using enum FilterKeyType;
  return makeEnumTable<FilterKeyType>("FilterKeyType", {{filterCode, "filter_code"},
                                                        {filterCountryName, "filter_country_name"},
                                                        {filterCityName, "filter_city_name"},
                                                        {filterDeviceType, "filter_device_type"},
                                                        {filterOperatingSystem, "filter_operating_system"},
                                                        {filterCampaign, "filter_campaign"}});
}

// How one filter is offered; keys written "required", "display_name".
struct FilterKeyMeta {
  std::string displayName;
  bool required = false;
};
VELK_CODABLE(FilterKeyMeta);

// Parameters of "update_qr_chart_date_range": the two dates are required.
// Keys written "granularity", "timezone", "window_value", "window_unit",
// "aggregation_type", "start_date", "end_date".
struct AnalyticsDateRangeParameters {
  std::optional<GranularityType> granularity;
  std::optional<std::string> windowValue;
  std::optional<WindowUnitType> windowUnit;
  std::optional<std::string> timezone;
  std::optional<AggregationType> aggregationType;
  std::string startDate;
  std::string endDate;
};
VELK_CODABLE(AnalyticsDateRangeParameters);

// Parameters of the get-filter-values request: the one filter asked for.
struct AnalyticsGetFilterValuesParameters {
  FilterKeyType filterKey = FilterKeyType::filterCode;
};
VELK_CODABLE(AnalyticsGetFilterValuesParameters);

// Parameters of the widget's get-filter-values action: the filters on
// offer by name. Any text is accepted as a name.
struct AnalyticsGetFilterValuesWidgetParameters {
  std::map<std::string, FilterKeyMeta> filterKey;
};
VELK_CODABLE(AnalyticsGetFilterValuesWidgetParameters);

// Parameters of "preview_qr_chart_with_filters": the selected values per
// filter; a filter without a list is not applied.
struct AnalyticsApplyFiltersParameters {
  std::optional<std::vector<std::string>> filterCode;
  std::optional<std::vector<std::string>> filterCountryName;
  std::optional<std::vector<std::string>> filterCityName;
  std::optional<std::vector<std::string>> filterDeviceType;
  std::optional<std::vector<std::string>> filterOperatingSystem;
  std::optional<std::vector<std::string>> filterCampaign;
};
VELK_CODABLE(AnalyticsApplyFiltersParameters);

// Parameters of "publish_qr_chart": the full settings, the two dates
// required. Keys written as the date-range parameters' keys, then the six
// filters.
struct AnalyticsPublishParameters {
  std::string startDate;
  std::string endDate;
  std::optional<GranularityType> granularity;
  std::optional<std::string> windowValue;
  std::optional<WindowUnitType> windowUnit;
  std::optional<std::string> timezone;
  std::optional<AggregationType> aggregationType;
  std::optional<std::vector<std::string>> filterCode;
  std::optional<std::vector<std::string>> filterCountryName;
  std::optional<std::vector<std::string>> filterCityName;
  std::optional<std::vector<std::string>> filterDeviceType;
  std::optional<std::vector<std::string>> filterOperatingSystem;
  std::optional<std::vector<std::string>> filterCampaign;
};
VELK_CODABLE(AnalyticsPublishParameters);

// Parameters of "refresh_chart_data": any subset of the settings, the dates
// included; keys written as the publish parameters' keys.
struct AnalyticsRefreshParameters {
  std::optional<GranularityType> granularity;
  std::optional<std::string> windowValue;
  std::optional<WindowUnitType> windowUnit;
  std::optional<std::string> timezone;
  std::optional<AggregationType> aggregationType;
  std::optional<std::string> startDate;
  std::optional<std::string> endDate;
  std::optional<std::vector<std::string>> filterCode;
  std::optional<std::vector<std::string>> filterCountryName;
  std::optional<std::vector<std::string>> filterCityName;
  std::optional<std::vector<std::string>> filterDeviceType;
  std::optional<std::vector<std::string>> filterOperatingSystem;
  std::optional<std::vector<std::string>> filterCampaign;
};
VELK_CODABLE(AnalyticsRefreshParameters);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::GranularityType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::WindowUnitType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AggregationType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::FilterKeyType);
