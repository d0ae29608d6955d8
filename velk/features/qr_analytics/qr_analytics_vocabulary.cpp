/*
 * Ties the members of the QR analytics action sets to their JSON keys, each as a required field.
 * The two preview sets share a common start, so their field tuples are joined from previewCoreKeys
 * and handed to the record macro by reference; the result sets list theirs in place.
 */
#include <velk/features/qr_analytics/qr_analytics_vocabulary.hpp>

#include <tuple>

#include <velk/core/record.hpp>

namespace velk {

namespace {

// The three actions that both preview sets begin with.
template <class R>
auto previewCoreKeys() {
  using namespace keys;
  // Member pointers go through R because the two preview sets are separate structs with no common
  // base; R must have these three members under these names.
  return std::make_tuple(required("update_qr_chart_date_range", &R::updateQrChartDateRange),
                         required("get_filter_values", &R::getFilterValues),
                         required("preview_qr_chart_with_filters", &R::previewQrChartWithFilters));
}

// The return type is deduced, so this body must stand above the macro that calls it.
const auto& previewNoFiltersKeys() {
  using R = PreviewNoAnalyticsFiltersCoreActions;
  static const auto fields =
      std::tuple_cat(previewCoreKeys<R>(), std::make_tuple(keys::required("refresh_chart_data", &R::refreshChartData)));
  // The tuple is static, so the reference outlives the call.
  return fields;
}

const auto& previewWithFiltersKeys() {
  using R = PreviewWithAnalyticsFiltersCoreActions;
  static const auto fields =
      std::tuple_cat(previewCoreKeys<R>(), std::make_tuple(keys::required("publish_qr_chart", &R::publishQrChart),
                                                           keys::required("refresh_chart_data", &R::refreshChartData)));
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(PreviewNoAnalyticsFiltersCoreActions, previewNoFiltersKeys())
VELK_RECORD_WITH_FIELDS(PreviewWithAnalyticsFiltersCoreActions, previewWithFiltersKeys())

VELK_RECORD(ResultAnalyticsCoreActions,
            required("update_qr_chart_date_range", &ResultAnalyticsCoreActions::updateQrChartDateRange),
            required("reveal_filter_values", &ResultAnalyticsCoreActions::revealFilterValues),
            required("refresh_chart_data", &ResultAnalyticsCoreActions::refreshChartData))

VELK_RECORD(ResultAnalyticsFollowUpActions, required("create_qr_chart", &ResultAnalyticsFollowUpActions::createQrChart))

}  // namespace velk
