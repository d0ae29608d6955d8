/*
 * Turns a row's two JSON columns into widget actions whose parameters fit each action key. The row
 * function decodes the columns, builds an action's tree from its links and passes the roots to
 * transformAnalyticsParameterTree, which picks one of two builders or an empty map. The filter
 * builder takes keys and required flags from the roots but label counts from the chart parameters;
 * the date-range builder prefers the roots' own values. The lookup tables are function-local
 * statics, filled on first call.
 */
#include <velk/features/qr_analytics/qr_analytics_widget_actions.hpp>

#include <cstddef>
#include <set>
#include <utility>

#include <velk/core/never_destroyed.hpp>
#include <velk/core/text.hpp>

namespace velk {

namespace {

using Value = AnyCodableValue;
using ParameterMap = std::map<std::string, AnyCodableValue>;

// The wording of one filter in the labels of the get-filter-values action.
struct FilterDisplayLabel {
  std::string singular;
  std::string plural;
  std::string allLabel;
};

// A filter without an entry here is labelled with its raw key. std::less<> lets find take a
// string_view without building a std::string.
const std::map<std::string, FilterDisplayLabel, std::less<>>& filterDisplayLabels() {
  using Labels = std::map<std::string, FilterDisplayLabel, std::less<>>;
  static const detail::NeverDestroyed<Labels> labels(Labels{
      {"filter_code", {"QR code", "QR codes", "All QR codes"}},
      {"filter_device_type", {"device type", "device types", "All device types"}},
      {"filter_operating_system", {"operating system", "operating systems", "All operating systems"}},
      {"filter_country_name", {"country", "countries", "All countries"}},
      {"filter_city_name", {"city", "cities", "All cities"}},
      {"filter_campaign", {"campaign", "campaigns", "All campaigns"}},
  });
  return *labels;
}

const std::set<std::string, std::less<>>& analyticsActionsWithoutParameters() {
  using Keys = std::set<std::string, std::less<>>;
  static const detail::NeverDestroyed<Keys> keys(
      Keys{"preview_qr_chart_with_filters", "publish_qr_chart", "reveal_filter_values", "create_qr_chart"});
  return *keys;
}

// Absence has two layers, a null pointer and an empty optional behind it, so a caller must test
// the pointer first.
const std::optional<std::vector<std::string>>* selectedFilterValues(
    std::string_view filterKey, const std::optional<AnalyticsChartParameters>& chartParameters) {
  return chartParameters ? detail::chartFilterList(*chartParameters, filterKey) : nullptr;
}

// How many values the chart selects for a filter: none when it has no list
// or only blank values; an empty list is a selection of 0.
std::optional<std::size_t> countSelectedFilterValues(std::string_view filterKey,
                                                     const std::optional<AnalyticsChartParameters>& chartParameters) {
  const auto* selected = selectedFilterValues(filterKey, chartParameters);
  if (selected == nullptr || !selected->has_value()) return std::nullopt;
  // Must come before the loop, where a count of zero means no selection: [] gives 0, ["", " "]
  // gives no value, and ["DE", " ", "DE"] gives 2, since duplicates are not merged.
  if ((*selected)->empty()) return 0;
  std::size_t count = 0;
  for (const std::string& value : **selected) {
    if (!trimWhitespaceAndNewlines(value).empty()) ++count;
  }
  if (count == 0) return std::nullopt;
  return count;
}

std::string formatFilterSelectionLabel(std::string_view filterKey, std::size_t count) {
  const auto& labels = filterDisplayLabels();
  auto found = labels.find(filterKey);
  if (found == labels.end()) return std::string(filterKey);
  if (count == 1) return "1 " + found->second.singular;
  return std::to_string(count) + " " + found->second.plural;
}

std::string filterLabel(std::string_view filterKey, const std::optional<AnalyticsChartParameters>& chartParameters) {
  // Tests whether a count exists, not whether it is nonzero, so an empty list still reaches the
  // formatter and reads "0 cities" rather than "All cities".
  if (auto count = countSelectedFilterValues(filterKey, chartParameters)) {
    return formatFilterSelectionLabel(filterKey, *count);
  }
  const auto& labels = filterDisplayLabels();
  auto found = labels.find(filterKey);
  return found == labels.end() ? std::string(filterKey) : found->second.allLabel;
}

ParameterMap buildFilterKeyParameters(const std::vector<ParameterNode>& nodes,
                                      const std::optional<AnalyticsChartParameters>& chartParameters) {
  Value::Object entries;
  for (const ParameterNode& node : nodes) {
    if (!node.key.starts_with("filter_")) continue;
    // With two countries selected, the root "filter_country_name" gets the display name "2
    // countries". A later root with the same key replaces the earlier one.
    entries.insert_or_assign(node.key,
                             Value::object({{"display_name", Value::string(filterLabel(node.key, chartParameters))},
                                            {"required", Value::bool_(node.required)}}));
  }
  // Leaves "filter_key" out altogether instead of writing it with an empty object.
  if (entries.empty()) return {};
  return {{"filter_key", Value::object(std::move(entries))}};
}

ParameterMap buildDateRangeParameters(const std::vector<ParameterNode>& nodes,
                                      const std::optional<AnalyticsChartParameters>& chartParameters) {
  ParameterMap out;
  for (const ParameterNode& node : nodes) {
    if (node.value) out.insert_or_assign(node.key, Value::string(*node.value));
  }
  // Roots and chart settings are not mixed: a single valued root, say "timezone", makes the map
  // hold that entry alone, and the chart's other settings are not filled in.
  if (!out.empty() || !chartParameters) return out;
  const AnalyticsChartParameters& p = *chartParameters;
  out.emplace("granularity", Value::string(p.granularity));
  out.emplace("window_value", Value::string(p.windowValue));
  out.emplace("window_unit", Value::string(p.windowUnit));
  out.emplace("start_date", Value::string(p.startDate));
  out.emplace("end_date", Value::string(p.endDate));
  out.emplace("timezone", Value::string(p.timezone));
  if (p.aggregationType) out.emplace("aggregation_type", Value::string(*p.aggregationType));
  return out;
}

}  // namespace

ParameterMap transformAnalyticsParameterTree(const std::vector<ParameterNode>& nodes, std::string_view actionKey,
                                             const std::optional<AnalyticsChartParameters>& chartParameters) {
  // Gives the same empty map as the last return, but states that these known actions drop their
  // roots even when the tree has some.
  if (analyticsActionsWithoutParameters().contains(actionKey)) return {};
  if (actionKey == "get_filter_values") return buildFilterKeyParameters(nodes, chartParameters);
  if (actionKey == "update_qr_chart_date_range" || actionKey == "refresh_chart_data") {
    return buildDateRangeParameters(nodes, chartParameters);
  }
  return {};
}

std::optional<AnalyticsWidgetActionsResult> buildAnalyticsWidgetActionsFromRow(
    const AnalyticsQueryRow& row, const std::optional<AnalyticsChartParameters>& chartParameters,
    const std::optional<std::string>& excludeActionKey) {
  const auto actions = parseAnalyticsJsonColumn<std::vector<AnalyticsRawWidgetAction>>(row.widgetActionsJson);
  if (!actions) return std::nullopt;
  // A missing tree is not a failure: "get_filter_values" then gets no parameters, while the
  // date-range and refresh actions fall back to the chart's settings.
  const std::vector<AnalyticsFlatParamNode> nodes =
      parseAnalyticsJsonColumn<std::vector<AnalyticsFlatParamNode>>(row.paramTreeJson)
          .value_or(std::vector<AnalyticsFlatParamNode>{});
  // Built once from the row's nodes and shared by the actions, each of which selects its roots
  // through its own links.
  detail::ParameterTrees trees(nodes);
  return fileWidgetActions<AnalyticsWidgetActionsResult>(
      *actions, skipActionKey(excludeActionKey), [&](const AnalyticsRawWidgetAction& action) {
        return AnalyticsAssembledAction{
            action.featureKey,
            transformAnalyticsParameterTree(trees.build(action.paramLinks), action.actionKey, chartParameters)};
      });
}

}  // namespace velk
