#pragma once

// The content of a link shortener message after each action, with the
// records and enumerations nested in it:
//
//   LinkShortenerInitiateContent       "link_shortener_initiate"
//   LinkShortenerWithContent           "link_shortener_update"
//   LinkShortenerResultContent         "link_shortener_publish", "link_shortener_edit_configuration"
//   LinkShortenerTargetValuesContent   "link_shortener_get_target_values"
//
// Keys are read and written with the single-word keys first, in field order,
// then the keys with an underscore, in field order. Destinations, short
// links, dates and map contents are plain texts, carried unchanged.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/features/link_shortener/analytics_date_range.hpp>
#include <velk/features/link_shortener/link_analytics_content.hpp>
#include <velk/features/link_shortener/link_analytics_parameters.hpp>

namespace velk {

enum class LinkShortenerPlatformKey { ios, android };
constexpr auto velkEnumTable(LinkShortenerPlatformKey) {
  using enum LinkShortenerPlatformKey;
  return makeEnumTable<LinkShortenerPlatformKey>("LinkShortenerPlatformKey", {{ios, "ios"}, {android, "android"}});
}

enum class LinkShortenerTargetKey { targetKeyCountry, targetKeyLanguage };
constexpr auto velkEnumTable(LinkShortenerTargetKey) {
  using enum LinkShortenerTargetKey;
  return makeEnumTable<LinkShortenerTargetKey>(
      "LinkShortenerTargetKey", {{targetKeyCountry, "target_key_country"}, {targetKeyLanguage, "target_key_language"}});
}

// The raw values are the JSON keys of the five UTM fields.
enum class LinkShortenerUtmKey { utmSource, utmMedium, utmCampaign, utmTerm, utmContent };
constexpr auto velkEnumTable(LinkShortenerUtmKey) {
  using enum LinkShortenerUtmKey;
  return makeEnumTable<LinkShortenerUtmKey>("LinkShortenerUtmKey", {{utmSource, "utm_source"},
                                                                    {utmMedium, "utm_medium"},
                                                                    {utmCampaign, "utm_campaign"},
                                                                    {utmTerm, "utm_term"},
                                                                    {utmContent, "utm_content"}});
}

struct ABTestDestination {
  std::string url;
  std::optional<std::int64_t> percentage;
  bool operator==(const ABTestDestination&) const = default;
};
VELK_CODABLE(ABTestDestination);

struct ABTest {
  std::vector<ABTestDestination> destinations;
  std::optional<std::int64_t> defaultPercentage;
  bool operator==(const ABTest&) const = default;
};
VELK_CODABLE(ABTest);

// The period a link's analytics cover: the keys of AnalyticsDateRange, as a
// type of its own.
namespace detail {
struct LinkAnalyticsDateRangeTag;
}  // namespace detail
using LinkAnalyticsDateRange = BasicDateRange<detail::LinkAnalyticsDateRangeTag>;

// The click analytics of a published link; keys are read and written as
// "data", "granularity", "date_range", "total_clicks",
// "series_by_destination".
struct LinkAnalytics {
  std::vector<LinkAnalyticsDataPoint> data;
  LinkAnalyticsDateRange dateRange;
  LinkAnalyticsGranularity granularity = LinkAnalyticsGranularity::day;
  std::int64_t totalClicks = 0;
  std::optional<std::map<std::string, std::vector<LinkAnalyticsDataPoint>>> seriesByDestination;
  bool operator==(const LinkAnalytics&) const = default;
};
VELK_CODABLE(LinkAnalytics);

// The content that opens the feature; "domain" and "alias" are required here.
struct LinkShortenerInitiateContent {
  std::optional<std::string> destination;
  std::string domain;
  std::string alias;
  bool advanced = false;
  bool operator==(const LinkShortenerInitiateContent&) const = default;
};
VELK_CODABLE(LinkShortenerInitiateContent);

// A link's configuration before publication: each switch is required, its
// values optional; the three targeting maps are required and may be empty.
struct LinkShortenerWithContent {
  std::optional<std::string> destination;
  std::optional<std::string> domain;
  std::optional<std::string> alias;
  bool advanced = false;
  bool password = false;
  std::optional<std::string> passwordValue;
  bool expiryDate = false;
  std::optional<std::string> expiryDateValue;
  bool clickLimit = false;
  std::optional<std::int64_t> clickLimitValue;
  bool target = false;
  std::map<std::string, std::string> targetPlatform;
  std::map<std::string, std::string> targetLocation;
  std::map<std::string, std::string> targetLanguage;
  std::optional<ABTest> targetAbTest;
  bool utm = false;
  std::optional<std::string> utmSource;
  std::optional<std::string> utmMedium;
  std::optional<std::string> utmCampaign;
  std::optional<std::string> utmTerm;
  std::optional<std::string> utmContent;
  bool operator==(const LinkShortenerWithContent&) const = default;
};
VELK_CODABLE(LinkShortenerWithContent);

// The published link: its identity, state flags and analytics, then the
// whole configuration. Its six own keys are read and written after "utm".
struct LinkShortenerResultContent {
  std::string linkId;
  std::string shortUrl;
  bool isActive = false;
  bool isExpired = false;
  bool isMaxClicksReached = false;
  LinkAnalytics linkAnalytics;
  std::optional<std::string> destination;
  std::optional<std::string> domain;
  std::optional<std::string> alias;
  bool advanced = false;
  bool password = false;
  std::optional<std::string> passwordValue;
  bool expiryDate = false;
  std::optional<std::string> expiryDateValue;
  bool clickLimit = false;
  std::optional<std::int64_t> clickLimitValue;
  bool target = false;
  std::map<std::string, std::string> targetPlatform;
  std::map<std::string, std::string> targetLocation;
  std::map<std::string, std::string> targetLanguage;
  std::optional<ABTest> targetAbTest;
  bool utm = false;
  std::optional<std::string> utmSource;
  std::optional<std::string> utmMedium;
  std::optional<std::string> utmCampaign;
  std::optional<std::string> utmTerm;
  std::optional<std::string> utmContent;
  bool operator==(const LinkShortenerResultContent&) const = default;
};
VELK_CODABLE(LinkShortenerResultContent);

struct TargetCatalogOption {
  std::string key;
  std::string value;
  std::string displayName;
  bool operator==(const TargetCatalogOption&) const = default;
};
VELK_CODABLE(TargetCatalogOption);

// The values of one target key; keys are read and written as "values",
// "selected", "target_key".
struct LinkShortenerTargetValuesContent {
  LinkShortenerTargetKey targetKey = LinkShortenerTargetKey::targetKeyCountry;
  std::vector<TargetCatalogOption> values;
  std::optional<std::map<std::string, std::string>> selected;
  bool operator==(const LinkShortenerTargetValuesContent&) const = default;
};
VELK_CODABLE(LinkShortenerTargetValuesContent);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerPlatformKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerTargetKey);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkShortenerUtmKey);
