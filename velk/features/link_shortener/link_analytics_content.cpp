/*
 * Maps the records of a link analytics chart message to their JSON keys. The tables nest as the
 * records do: the chart content leads to the analytics data and the filter values, and these lead
 * to the points and the single filter items. The order of entries sets the key order and differs
 * from the member order in places, such as "granularity" before "date_range", so sorting a table
 * to match its struct would change the written JSON.
 */
#include <velk/features/link_shortener/link_analytics_content.hpp>

#include <velk/core/record.hpp>

namespace velk {

// A date without clicks needs an explicit 0, as the member's default does not stand in for a
// missing key.
VELK_RECORD(LinkAnalyticsDataPoint, required("date", &LinkAnalyticsDataPoint::date),
            required("clicks", &LinkAnalyticsDataPoint::clicks))

VELK_RECORD(LinkAnalyticsData, required("data", &LinkAnalyticsData::data),
            required("granularity", &LinkAnalyticsData::granularity),
            required("date_range", &LinkAnalyticsData::dateRange),
            required("total_clicks", &LinkAnalyticsData::totalClicks),
            required("average_clicks", &LinkAnalyticsData::averageClicks),
            required("total_periods", &LinkAnalyticsData::totalPeriods))

VELK_RECORD(FilterValueItem, required("key", &FilterValueItem::key), required("value", &FilterValueItem::value))

VELK_RECORD(LinkAnalyticsFilterValues, optional("filter_link_id", &LinkAnalyticsFilterValues::filterLinkId),
            optional("filter_country_name", &LinkAnalyticsFilterValues::filterCountryName),
            optional("filter_target_platform", &LinkAnalyticsFilterValues::filterTargetPlatform),
            optional("filter_language", &LinkAnalyticsFilterValues::filterLanguage),
            optional("filter_destination_url", &LinkAnalyticsFilterValues::filterDestinationUrl),
            optional("filter_campaign", &LinkAnalyticsFilterValues::filterCampaign))

VELK_RECORD(LinkAnalyticsChartContent, required("analytics", &LinkAnalyticsChartContent::analytics),
            required("chart_parameters", &LinkAnalyticsChartContent::chartParameters),
            optional("filter_values", &LinkAnalyticsChartContent::filterValues),
            optional("published_at", &LinkAnalyticsChartContent::publishedAt))

}  // namespace velk
