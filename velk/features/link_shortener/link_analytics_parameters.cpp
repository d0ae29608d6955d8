/*
 * Binds the chart settings and the chart actions' parameters to JSON keys, using two shared groups
 * of entries. The chart record joins both groups, while the date-range and preview records take
 * one each, so a key edited in a group changes for the chart and the matching action together. The
 * filter-values record stands apart with its one required key.
 */
#include <velk/features/link_shortener/link_analytics_parameters.hpp>

#include <velk/core/record.hpp>

namespace velk {

namespace {

// The date-range settings, shared by the chart and the date-range action.
template <class R>
auto dateRangeFields() {
  using namespace keys;
  // "timezone" is second here though the records declare it sixth; this order decides the key
  // order.
  return std::make_tuple(optional("granularity", &R::granularity), optional("timezone", &R::timezone),
                         optional("window_value", &R::windowValue), optional("window_unit", &R::windowUnit),
                         optional("start_date", &R::startDate), optional("end_date", &R::endDate),
                         optional("aggregation_type", &R::aggregationType));
}

// The six filter lists, shared by the chart and the preview action.
template <class R>
auto filterFields() {
  using namespace keys;
  return std::make_tuple(
      optional("filter_link_id", &R::filterLinkId), optional("filter_country_name", &R::filterCountryName),
      optional("filter_target_platform", &R::filterTargetPlatform), optional("filter_language", &R::filterLanguage),
      optional("filter_destination_url", &R::filterDestinationUrl), optional("filter_campaign", &R::filterCampaign));
}

const auto& chartFields() {
  // Joined in argument order: the seven date-range entries, then the six filters, thirteen in all.
  static const auto fields = std::tuple_cat(dateRangeFields<ChartParameters>(), filterFields<ChartParameters>());
  return fields;
}
const auto& chartDateRangeFields() {
  static const auto fields = dateRangeFields<ChartDateRangeParameters>();
  return fields;
}
const auto& previewFilterFields() {
  static const auto fields = filterFields<PreviewFilterParameters>();
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(ChartParameters, chartFields())
VELK_RECORD_WITH_FIELDS(ChartDateRangeParameters, chartDateRangeFields())
VELK_RECORD_WITH_FIELDS(PreviewFilterParameters, previewFilterFields())

VELK_RECORD(GetFilterValuesParameters, required("filter_key", &GetFilterValuesParameters::filterKey))

}  // namespace velk
