/*
 * Ties the chart content records to their JSON keys and finds a filter list by its key. Each table
 * marks a key as required or optional to match its member: plain members are required,
 * std::optional members are optional. The lookup at the end uses the same filter key texts as the
 * chart parameter table, so a renamed or added filter has to be changed in both places.
 */
#include <velk/features/qr_analytics/qr_analytics_content.hpp>

#include <velk/core/record.hpp>

namespace velk {

// An object that decodes carries all six required settings, so mergeAnalyticsChartParameters falls
// back to the saved layer only for the seven optional members: the aggregation type and the six
// filters.
VELK_RECORD(AnalyticsChartParameters, required("granularity", &AnalyticsChartParameters::granularity),
            required("timezone", &AnalyticsChartParameters::timezone),
            required("window_value", &AnalyticsChartParameters::windowValue),
            required("window_unit", &AnalyticsChartParameters::windowUnit),
            required("start_date", &AnalyticsChartParameters::startDate),
            required("end_date", &AnalyticsChartParameters::endDate),
            optional("aggregation_type", &AnalyticsChartParameters::aggregationType),
            optional("filter_code", &AnalyticsChartParameters::filterCode),
            optional("filter_country_name", &AnalyticsChartParameters::filterCountryName),
            optional("filter_city_name", &AnalyticsChartParameters::filterCityName),
            optional("filter_device_type", &AnalyticsChartParameters::filterDeviceType),
            optional("filter_operating_system", &AnalyticsChartParameters::filterOperatingSystem),
            optional("filter_campaign", &AnalyticsChartParameters::filterCampaign))

VELK_RECORD(AnalyticsDataPoint, required("date", &AnalyticsDataPoint::date),
            required("scans", &AnalyticsDataPoint::scans))

VELK_RECORD(AnalyticsData, required("data", &AnalyticsData::data), required("granularity", &AnalyticsData::granularity),
            required("date_range", &AnalyticsData::dateRange), required("total_scans", &AnalyticsData::totalScans),
            required("average_scans", &AnalyticsData::averageScans),
            required("total_periods", &AnalyticsData::totalPeriods))

VELK_RECORD(FilterCodeItem, required("id", &FilterCodeItem::id), required("name", &FilterCodeItem::name),
            required("created_at", &FilterCodeItem::createdAt))

VELK_RECORD(FilterValues, optional("filter_code", &FilterValues::filterCode),
            optional("filter_country_name", &FilterValues::filterCountryName),
            optional("filter_city_name", &FilterValues::filterCityName),
            optional("filter_device_type", &FilterValues::filterDeviceType),
            optional("filter_operating_system", &FilterValues::filterOperatingSystem),
            optional("filter_campaign", &FilterValues::filterCampaign))

VELK_RECORD(AnalyticsChartContent, required("id", &AnalyticsChartContent::id),
            required("analytics", &AnalyticsChartContent::analytics),
            required("chart_parameters", &AnalyticsChartContent::chartParameters),
            optional("filter_values", &AnalyticsChartContent::filterValues))

namespace detail {

namespace {
// P is deduced as const or non-const, so one body serves both chartFilterList overloads and the
// returned pointer has the matching constness.
template <class P>
auto* filterListOf(P& p, std::string_view key) {
  if (key == "filter_code") return &p.filterCode;
  if (key == "filter_country_name") return &p.filterCountryName;
  if (key == "filter_city_name") return &p.filterCityName;
  if (key == "filter_device_type") return &p.filterDeviceType;
  if (key == "filter_operating_system") return &p.filterOperatingSystem;
  if (key == "filter_campaign") return &p.filterCampaign;
  // With a deduced return type every return must yield the same pointer type, which a bare nullptr
  // would not; the decltype operand is not evaluated.
  return static_cast<decltype(&p.filterCode)>(nullptr);
}
}  // namespace

// The pointer leads into p and is valid only as long as p is. A null pointer means an unknown key,
// while a pointer to an empty optional means a known filter without a list.
// applySavedChartParameters writes through it.
std::optional<std::vector<std::string>>* chartFilterList(AnalyticsChartParameters& p, std::string_view key) {
  return filterListOf(p, key);
}
const std::optional<std::vector<std::string>>* chartFilterList(const AnalyticsChartParameters& p,
                                                               std::string_view key) {
  return filterListOf(p, key);
}

}  // namespace detail

}  // namespace velk
