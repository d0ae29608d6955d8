#pragma once

// The pieces of a QR analytics response that its mappers assemble from one
// query row: the chart content with the chart parameters in force, the
// project with its thread and single message, and the typed widget.
//
// The chart parameters come from three layers, each laid over the one
// before: the defaults (AnalyticsDefaults, with the current instant of
// velk::Clock as start and end date), the values saved for the message
// ("parameters_json"), and the "chart_parameters" object stored in the chart
// data ("analytics_json"). An unreadable layer is skipped; only a bad widget
// key is an error.

#include <optional>
#include <string>
#include <string_view>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr_analytics/qr_analytics_constants.hpp>
#include <velk/features/qr_analytics/qr_analytics_content.hpp>
#include <velk/features/qr_analytics/qr_analytics_query_row.hpp>
#include <velk/features/qr_analytics/qr_analytics_widget_actions.hpp>

namespace velk {

// The content of the analytics message with the checked widget key; the
// chart parameters are always present here and equal the content's.
struct AnalyticsMappedData {
  AnalyticsChartContent content;
  AnalyticsWidgetKey widgetKey = AnalyticsWidgetKey::qrAnalyticsChart;
  std::optional<AnalyticsChartParameters> chartParameters;
};

// The widget-key check (empty or "qr_analytics_chart", else
// invalidFieldType "widget_key: unrecognized value '<key>'"), then the
// content: id the analytics message id, the layered chart parameters, the
// chart data of "analytics_json" (the empty data when it is absent or does
// not decode) and no filter values.
AnalyticsMappedData buildAnalyticsMappedData(const AnalyticsQueryRow& row);

// The project with its thread and one message carrying the content under
// the given widget key's text, every id and time taken from the row.
Project<AnalyticsChartContent> buildAnalyticsProject(const AnalyticsQueryRow& row, AnalyticsWidgetKey widgetKey,
                                                     AnalyticsChartContent content);

// The widget over the given action-set types, made by writing the row's
// state, its message id and the assembled actions as widget JSON and
// decoding that. A set that lacks an action it requires, or a parameters map
// its record does not read, fails with the JSON reader's DecodingError,
// unchanged.
template <class CoreActions, class FollowUpActions>
Widget<CoreActions, FollowUpActions> buildAnalyticsTypedWidget(
    const AnalyticsQueryRow& row, const std::optional<AnalyticsWidgetActionsResult>& widgetActions) {
  return decodeWidgetFromPayload<Widget<CoreActions, FollowUpActions>>(rawValue(row.widgetStateKey),
                                                                       std::string_view(row.messageId), widgetActions);
}

namespace detail {

// The layers of the chart parameters, each on its own. `now` is the
// mapping's one reading of the clock, as an internet date-time.
AnalyticsChartParameters defaultAnalyticsChartParameters(const std::string& now);
AnalyticsChartParameters applySavedChartParameters(AnalyticsChartParameters defaults, const AnalyticsQueryRow& row);
AnalyticsChartParameters mergeAnalyticsChartParameters(AnalyticsChartParameters saved, AnalyticsChartParameters stored);
// No points, no scans, granularity "day", `now` as start and end of its
// date range.
AnalyticsData emptyAnalyticsData(const std::string& now);

}  // namespace detail

}  // namespace velk
