// The QR analytics widget actions: filing by type, and each action's
// parameters from its tree and the chart parameters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <velk/features/qr_analytics/qr_analytics_widget_actions.hpp>

#include "features/qr_analytics/qr_analytics_testing.hpp"
#include "support/json_testing.hpp"

namespace velk {
namespace {

using Value = AnyCodableValue;

// Checks how widget actions are built from a row: first the parameters that one action gets from
// its parameter roots and the chart settings, then the filing of a row's whole action list into
// core and follow-up maps. Small builders supply root nodes, a chart with fixed settings and a row
// with a one-node tree. Filter actions turn filter roots into labels, while chart actions take
// root values or fall back to the chart. The last test runs the full path from JSON columns to
// filed actions.
ParameterNode root(std::string key, std::optional<std::string> value = std::nullopt, bool required = false) {
  return ParameterNode(std::move(key), std::nullopt, "string", std::move(value), std::nullopt, required, std::nullopt);
}

// Six settings are filled; no aggregation type and no filter is set, so a test adds the filter it
// needs.
AnalyticsChartParameters chart() {
  return decode<AnalyticsChartParameters>(
      R"({"granularity":"week","window_value":"4","window_unit":"weeks","start_date":"a","end_date":"b",)"
      R"("timezone":"UTC"})");
}

// Runs a single root through the filter action and digs out "filter_key", then the root's key,
// then "display_name". A missing level or a value of another type throws here, which fails the
// calling test.
std::string labelOf(std::string_view key, const std::optional<AnalyticsChartParameters>& parameters) {
  const auto map = transformAnalyticsParameterTree({root(std::string(key))}, "get_filter_values", parameters);
  const auto& entries = std::get<Value::Object>(map.at("filter_key").value);
  return std::get<std::string>(std::get<Value::Object>(entries.at(std::string(key)).value).at("display_name").value);
}

TEST(QrAnalyticsWidgetActions, FilterLabelsCountTrimmedSelections) {
  struct Case {
    std::optional<std::vector<std::string>> countries;
    const char* label;
  };
  // Blank entries are dropped before counting, so {"DE", " \n\t", "FR"} gives 2. A list left with
  // nothing reads like no list at all, but a list that was empty from the start reads "0
  // countries". The escaped bytes are a no-break space and a line separator in UTF-8, which count
  // as blank too.
  const Case cases[] = {
      {std::nullopt, "All countries"},
      {std::vector<std::string>{"DE"}, "1 country"},
      {std::vector<std::string>{"DE", "FR"}, "2 countries"},
      {std::vector<std::string>{}, "0 countries"},
      {std::vector<std::string>{"  "}, "All countries"},
      {std::vector<std::string>{"DE", " \n\t", "FR"}, "2 countries"},
      {std::vector<std::string>{"\xC2\xA0", "\xE2\x80\xA8"}, "All countries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A fresh chart per case keeps one selection from leaking into the next.
    auto parameters = chart();
    parameters.filterCountryName = c.countries;
    EXPECT_EQ(labelOf("filter_country_name", parameters), c.label);
  }
  // Without chart parameters each filter reads its "all" label; a filter
  // without a wording is labelled with its key, whatever its count.
  EXPECT_EQ(labelOf("filter_operating_system", std::nullopt), "All operating systems");
  EXPECT_EQ(labelOf("filter_key", std::nullopt), "filter_key");
  auto withCodes = chart();
  // The wording differs per filter: the same counting gives "3 QR codes" for this key.
  withCodes.filterCode = std::vector<std::string>{"q1", "q2", "q3"};
  EXPECT_EQ(labelOf("filter_code", withCodes), "3 QR codes");
}

TEST(QrAnalyticsWidgetActions, ParametersByAction) {
  // The middle root has a value but is no filter, so it must not show up under "filter_key". The
  // first root is required and the last is not, and both flags must come through.
  const std::vector<ParameterNode> filters{root("filter_city_name", std::nullopt, true), root("granularity", "day"),
                                           root("filter_code")};
  testing::expectSameJson(encode(transformAnalyticsParameterTree(filters, "get_filter_values", std::nullopt)),
                          R"({"filter_key":{"filter_city_name":{"display_name":"All cities","required":true},)"
                          R"("filter_code":{"display_name":"All QR codes","required":false}}})");
  // No filter roots: no "filter_key" at all.
  EXPECT_TRUE(transformAnalyticsParameterTree({root("granularity")}, "get_filter_values", chart()).empty());

  // Valued roots win over the chart's settings; otherwise the settings,
  // with no aggregation type when the chart has none.
  testing::expectSameJson(
      encode(transformAnalyticsParameterTree({root("granularity", "week")}, "refresh_chart_data", chart())),
      R"({"granularity":"week"})");
  // The assembled parameters are free JSON maps: their members have no order.
  testing::expectSameJson(
      encode(transformAnalyticsParameterTree({root("start_date"), root("end_date")}, "update_qr_chart_date_range",
                                             chart())),
      R"({"granularity":"week","window_value":"4","window_unit":"weeks","start_date":"a","end_date":"b",)"
      R"("timezone":"UTC"})",
      testing::JsonOrder::unordered);
  // With neither a value on the root nor a chart to fall back on, nothing is left to send.
  EXPECT_TRUE(transformAnalyticsParameterTree({root("start_date")}, "refresh_chart_data", std::nullopt).empty());

  // These actions get no parameters even with a valued root, a filter root and a chart at hand.
  // The last name differs from a known action by one capital, so names are matched exactly.
  for (const char* action : {"publish_qr_chart", "create_qr_chart", "preview_qr_chart_with_filters",
                             "reveal_filter_values", "initiate_qr_analytics", "Get_filter_values"}) {
    SCOPED_TRACE(action);
    EXPECT_TRUE(
        transformAnalyticsParameterTree({root("granularity", "week"), root("filter_code")}, action, chart()).empty());
  }
}

// Whatever the action list, the tree holds one node "n1" with granularity "hour". That differs
// from the chart's "week", so a test can tell which source a parameter came from.
AnalyticsQueryRow rowWithActions(std::optional<std::string> actions) {
  AnalyticsQueryRow row = testing::bareAnalyticsRow();
  row.widgetActionsJson = std::move(actions);
  row.paramTreeJson = R"([{"id":"n1","key":"granularity","type":"string","value":"hour","depth":0}])";
  return row;
}

TEST(QrAnalyticsWidgetActions, FilingByType) {
  // Five actions: two core ones under the same key, one follow-up, one whose type is in lower case
  // and one without a type. The last two read as having no type and must not be filed.
  const std::string actions =
      R"([{"action_key":"refresh_chart_data","action_type":"CORE","feature_key":"f1","feature_action_id":"a",)"
      R"("param_links":[{"parameter_id":"n1","is_required":true}]},)"
      R"({"action_key":"refresh_chart_data","action_type":"CORE","feature_key":"f2","feature_action_id":"b"},)"
      R"({"action_key":"create_qr_chart","action_type":"FOLLOW_UP","feature_key":"f","feature_action_id":"c"},)"
      R"({"action_key":"reveal_filter_values","action_type":"core","feature_key":"f","feature_action_id":"d"},)"
      R"({"action_key":"get_filter_values","feature_key":"f","feature_action_id":"e"}])";
  const auto result = buildAnalyticsWidgetActionsFromRow(rowWithActions(actions), chart());
  // The checks below dereference all three, so the test has to stop here if one is absent.
  ASSERT_TRUE(result && result->core && result->followUp);
  // The later refresh, without links, gets the chart's settings.
  EXPECT_EQ(result->core->size(), 1u);
  // Actions are filed by key, so the second refresh replaces the first: "f2" stays and "f1" is
  // gone.
  EXPECT_EQ(result->core->at("refresh_chart_data").featureKey, "f2");
  // Six is the number of settings chart() fills: granularity, window value, window unit, start
  // date, end date and time zone.
  EXPECT_EQ(result->core->at("refresh_chart_data").parameters.size(), 6u);
  EXPECT_EQ(result->followUp->count("create_qr_chart"), 1u);

  // Cuts the list after the brace that closes the first action and closes the array again, so the
  // later refresh cannot replace it. Its link to "n1" now brings in the node's "hour", which wins
  // over the chart's "week".
  const auto first = buildAnalyticsWidgetActionsFromRow(
      rowWithActions(actions.substr(0, actions.find("},{") + 1) + "]"), chart(), std::string("create_qr_chart"));
  ASSERT_TRUE(first && first->core);
  testing::expectSameJson(encode(first->core->at("refresh_chart_data").parameters), R"({"granularity":"hour"})");
  // The third argument names an action to leave out. It was the sole follow-up here, so the whole
  // follow-up map is absent and not just empty.
  EXPECT_FALSE(
      buildAnalyticsWidgetActionsFromRow(rowWithActions(actions), chart(), std::string("create_qr_chart"))->followUp);

  // An empty list still gives a result, with both maps absent. A missing column, or one action
  // lacking its required keys, gives no result at all.
  const auto empty = buildAnalyticsWidgetActionsFromRow(rowWithActions("[]"), std::nullopt);
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->core || empty->followUp);
  EXPECT_FALSE(buildAnalyticsWidgetActionsFromRow(rowWithActions(std::nullopt), std::nullopt));
  EXPECT_FALSE(buildAnalyticsWidgetActionsFromRow(rowWithActions(R"([{"action_key":"k"}])"), std::nullopt));
  EXPECT_EQ(parseAnalyticsJsonColumn<std::vector<std::string>>(R"(["a"])"), std::vector<std::string>{"a"});
  // A column whose elements have the wrong type gives no value instead of throwing.
  EXPECT_EQ(parseAnalyticsJsonColumn<std::vector<std::string>>("[1]"), std::nullopt);
}

}  // namespace
}  // namespace velk
