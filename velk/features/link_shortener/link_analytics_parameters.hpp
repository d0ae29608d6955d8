#pragma once

// The vocabulary of a link analytics chart (granularity, window unit,
// aggregation, the six filters, target platforms) and the records carrying
// a chart's settings: ChartParameters in the chart content, and the
// parameters of the update-date-range, preview-with-filters and
// get-filter-values actions. The texts they carry (dates, time zone, window
// length, filter values) travel unchanged; no record writes a null.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>

namespace velk {

enum class LinkAnalyticsGranularity { day, week, month };
constexpr auto velkEnumTable(LinkAnalyticsGranularity) {
  using enum LinkAnalyticsGranularity;
  return makeEnumTable<LinkAnalyticsGranularity>("LinkAnalyticsGranularity",
                                                 {{day, "day"}, {week, "week"}, {month, "month"}});
}

enum class LinkAnalyticsWindowUnit { days, weeks, months };
constexpr auto velkEnumTable(LinkAnalyticsWindowUnit) {
  using enum LinkAnalyticsWindowUnit;
  return makeEnumTable<LinkAnalyticsWindowUnit>("LinkAnalyticsWindowUnit",
                                                {{days, "days"}, {weeks, "weeks"}, {months, "months"}});
}

enum class LinkAnalyticsAggregationType { total };
constexpr auto velkEnumTable(LinkAnalyticsAggregationType) {
  return makeEnumTable<LinkAnalyticsAggregationType>("LinkAnalyticsAggregationType",
                                                     {{LinkAnalyticsAggregationType::total, "total"}});
}

enum class LinkAnalyticsFilterKey {
  filterLinkId,
  filterCountryName,
  filterTargetPlatform,
  filterLanguage,
  filterDestinationUrl,
  filterCampaign,
};
constexpr auto velkEnumTable(LinkAnalyticsFilterKey) {
  using enum LinkAnalyticsFilterKey;
  return makeEnumTable<LinkAnalyticsFilterKey>("LinkAnalyticsFilterKey",
                                               {{filterLinkId, "filter_link_id"},
                                                {filterCountryName, "filter_country_name"},
                                                {filterTargetPlatform, "filter_target_platform"},
                                                {filterLanguage, "filter_language"},
                                                {filterDestinationUrl, "filter_destination_url"},
                                                {filterCampaign, "filter_campaign"}});
}

enum class LinkAnalyticsTargetPlatform { iOS, android, defaultPlatform };
constexpr auto velkEnumTable(LinkAnalyticsTargetPlatform) {
  using enum LinkAnalyticsTargetPlatform;
  return makeEnumTable<LinkAnalyticsTargetPlatform>("LinkAnalyticsTargetPlatform",
                                                    {{iOS, "iOS"}, {android, "Android"}, {defaultPlatform, "Default"}});
}

// The full settings of a chart. Keys are read and written with "timezone"
// second: "granularity", "timezone", "window_value", "window_unit",
// "start_date", "end_date", "aggregation_type", then the six filters.
struct ChartParameters {
  std::optional<LinkAnalyticsGranularity> granularity;
  std::optional<std::string> windowValue;
  std::optional<LinkAnalyticsWindowUnit> windowUnit;
  std::optional<std::string> startDate;
  std::optional<std::string> endDate;
  std::optional<std::string> timezone;
  std::optional<LinkAnalyticsAggregationType> aggregationType;
  std::optional<std::vector<std::string>> filterLinkId;
  std::optional<std::vector<std::string>> filterCountryName;
  std::optional<std::vector<LinkAnalyticsTargetPlatform>> filterTargetPlatform;
  std::optional<std::vector<std::string>> filterLanguage;
  std::optional<std::vector<std::string>> filterDestinationUrl;
  std::optional<std::vector<std::string>> filterCampaign;
  bool operator==(const ChartParameters&) const = default;
};
VELK_CODABLE(ChartParameters);

// The first seven settings of a chart, without the filters.
struct ChartDateRangeParameters {
  std::optional<LinkAnalyticsGranularity> granularity;
  std::optional<std::string> windowValue;
  std::optional<LinkAnalyticsWindowUnit> windowUnit;
  std::optional<std::string> startDate;
  std::optional<std::string> endDate;
  std::optional<std::string> timezone;
  std::optional<LinkAnalyticsAggregationType> aggregationType;
  bool operator==(const ChartDateRangeParameters&) const = default;
};
VELK_CODABLE(ChartDateRangeParameters);

// The six filter lists alone; only the platform filter is typed.
struct PreviewFilterParameters {
  std::optional<std::vector<std::string>> filterLinkId;
  std::optional<std::vector<std::string>> filterCountryName;
  std::optional<std::vector<LinkAnalyticsTargetPlatform>> filterTargetPlatform;
  std::optional<std::vector<std::string>> filterLanguage;
  std::optional<std::vector<std::string>> filterDestinationUrl;
  std::optional<std::vector<std::string>> filterCampaign;
  bool operator==(const PreviewFilterParameters&) const = default;
};
VELK_CODABLE(PreviewFilterParameters);

// The one filter whose values are asked for.
struct GetFilterValuesParameters {
  LinkAnalyticsFilterKey filterKey = LinkAnalyticsFilterKey::filterLinkId;
  bool operator==(const GetFilterValuesParameters&) const = default;
};
VELK_CODABLE(GetFilterValuesParameters);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkAnalyticsGranularity);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkAnalyticsWindowUnit);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkAnalyticsAggregationType);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkAnalyticsFilterKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkAnalyticsTargetPlatform);
