#pragma once

// The assembly of a QR analytics widget's actions from the row's
// widget-actions and parameter-tree JSON columns. The parameters follow the
// action: "get_filter_values" describes each filter on offer with a label
// that counts the chart's selected values, the date-range and refresh
// actions carry the chart's settings, every other action carries nothing.
// Written as JSON, each map decodes into its action's parameter record.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <velk/envelope/json_value.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/features/qr_analytics/qr_analytics_content.hpp>
#include <velk/features/qr_analytics/qr_analytics_query_row.hpp>

namespace velk {

// One action ready to be written into the widget. The parameter values are
// texts, Booleans and maps of those.
struct AnalyticsAssembledAction {
  std::string featureKey;
  std::map<std::string, AnyCodableValue> parameters;
};

// A widget's actions by action key; a map is absent, never empty, when it
// has no action.
using AnalyticsWidgetActionsResult = WidgetActionMaps<AnalyticsAssembledAction>;

// A JSON text column decoded as T; no value when the column is absent or
// does not decode (the error is dropped).
template <class T>
std::optional<T> parseAnalyticsJsonColumn(const std::optional<std::string>& json) {
  return decodeJsonColumn<T>(json);
}

// The widget's actions filed by action type; no value when the
// widget-actions column is absent or does not decode as a list of raw
// actions (one bad action or link drops the list). An absent or undecodable
// parameter tree gives every action an empty tree; actions without a known
// type, and the excluded key (exact text), are left out; a later action with
// the same key and type replaces the earlier one. Never fails.
std::optional<AnalyticsWidgetActionsResult> buildAnalyticsWidgetActionsFromRow(
    const AnalyticsQueryRow& row, const std::optional<AnalyticsChartParameters>& chartParameters,
    const std::optional<std::string>& excludeActionKey = std::nullopt);

// The parameters of one action from its root nodes:
//  - "preview_qr_chart_with_filters", "publish_qr_chart",
//    "reveal_filter_values", "create_qr_chart": empty;
//  - "get_filter_values": {"filter_key": {key: {"display_name", "required"}}}
//    for every root whose key begins with "filter_" (empty when there is
//    none); the label counts the chart's selected values ("All countries",
//    "1 country", "2 countries", "0 countries"), the key itself for a
//    filter without a wording;
//  - "update_qr_chart_date_range", "refresh_chart_data": each valued root's
//    text by its key; when no root has a value, the chart's six settings and
//    its aggregation type (when present) as texts, or empty without chart
//    parameters;
//  - any other key: empty.
std::map<std::string, AnyCodableValue> transformAnalyticsParameterTree(
    const std::vector<ParameterNode>& nodes, std::string_view actionKey,
    const std::optional<AnalyticsChartParameters>& chartParameters);

}  // namespace velk
