/*
 * Gives the chart widget's states and actions their wire texts, and gives each state typed action
 * sets to decode into. A widget's state decides which core and follow-up set apply, and each
 * action in a set carries its own parameter type. The structs here only declare the members; their
 * JSON keys are bound in qr_analytics_vocabulary.cpp.
 */
#pragma once

// The vocabulary of the QR analytics chart widget: its three states, its
// eight action keys, and the action sets it carries in each state.
//
//   state                             core                                    follow-up
//   "preview_no_analytics_filters"    PreviewNoAnalyticsFiltersCoreActions    EmptyCodable
//   "preview_with_analytics_filters"  PreviewWithAnalyticsFiltersCoreActions  EmptyCodable
//   "result_analytics"                ResultAnalyticsCoreActions              ResultAnalyticsFollowUpActions
//
// Every action of a set is required and written; keys of other sets are
// ignored. The action sets have no equality.

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr_analytics/qr_analytics_parameters.hpp>

namespace velk {

enum class AnalyticsWidgetState { previewNoAnalyticsFilters, previewWithAnalyticsFilters, resultAnalytics };
// The unnamed parameter only selects the overload by enum type; its value is not used.
constexpr auto velkEnumTable(AnalyticsWidgetState) {
  using enum AnalyticsWidgetState;
  return makeEnumTable<AnalyticsWidgetState>("AnalyticsWidgetState",
                                             {{previewNoAnalyticsFilters, "preview_no_analytics_filters"},
                                              {previewWithAnalyticsFilters, "preview_with_analytics_filters"},
                                              {resultAnalytics, "result_analytics"}});
}

enum class AnalyticsActionKey {
  // No action set below has a member for this key.
  initiateQrAnalytics,
  updateQrChartDateRange,
  getFilterValues,
  previewQrChartWithFilters,
  publishQrChart,
  refreshChartData,
  revealFilterValues,
  createQrChart,
};
// Except for the first, these texts are repeated as literals in the records of
// qr_analytics_vocabulary.cpp, and some again in qr_analytics_widget_actions.cpp, so a changed
// text must be changed there too.
constexpr auto velkEnumTable(AnalyticsActionKey) {
  using enum AnalyticsActionKey;
  return makeEnumTable<AnalyticsActionKey>("AnalyticsActionKey",
                                           {{initiateQrAnalytics, "initiate_qr_analytics"},
                                            {updateQrChartDateRange, "update_qr_chart_date_range"},
                                            {getFilterValues, "get_filter_values"},
                                            {previewQrChartWithFilters, "preview_qr_chart_with_filters"},
                                            {publishQrChart, "publish_qr_chart"},
                                            {refreshChartData, "refresh_chart_data"},
                                            {revealFilterValues, "reveal_filter_values"},
                                            {createQrChart, "create_qr_chart"}});
}

struct PreviewNoAnalyticsFiltersCoreActions {
  Action<AnalyticsDateRangeParameters> updateQrChartDateRange;
  Action<AnalyticsGetFilterValuesWidgetParameters> getFilterValues;
  // Local assembly gives this action an empty parameter map, so its parameter record has to accept
  // an empty object.
  Action<AnalyticsApplyFiltersParameters> previewQrChartWithFilters;
  Action<AnalyticsRefreshParameters> refreshChartData;
};
// A member added above also needs a key in previewNoFiltersKeys, or in previewCoreKeys if both
// preview sets gain it.
VELK_CODABLE(PreviewNoAnalyticsFiltersCoreActions);

// Differs from the no-filters set only by publishQrChart, which is required here, so JSON without
// "publish_qr_chart" does not decode as this set.
struct PreviewWithAnalyticsFiltersCoreActions {
  Action<AnalyticsDateRangeParameters> updateQrChartDateRange;
  Action<AnalyticsGetFilterValuesWidgetParameters> getFilterValues;
  Action<AnalyticsApplyFiltersParameters> previewQrChartWithFilters;
  Action<EmptyCodable> publishQrChart;
  Action<AnalyticsRefreshParameters> refreshChartData;
};
VELK_CODABLE(PreviewWithAnalyticsFiltersCoreActions);

// Has no get, preview or publish action: in this state filter values are reached through
// revealFilterValues, which takes no parameters.
struct ResultAnalyticsCoreActions {
  Action<AnalyticsDateRangeParameters> updateQrChartDateRange;
  Action<EmptyCodable> revealFilterValues;
  Action<AnalyticsRefreshParameters> refreshChartData;
};
VELK_CODABLE(ResultAnalyticsCoreActions);

// The one follow-up set with an action in it; the preview states use EmptyCodable in its place.
struct ResultAnalyticsFollowUpActions {
  Action<EmptyCodable> createQrChart;
};
VELK_CODABLE(ResultAnalyticsFollowUpActions);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AnalyticsWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::AnalyticsActionKey);
