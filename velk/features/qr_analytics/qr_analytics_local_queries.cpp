/*
 * Builds the SQL texts of the local road and pairs each with its mapper in one constant table. A
 * text is a fixed head, a widget-state filter and a fixed tail; only the filter differs between
 * texts. Actions that settle the state use a text built for that state, the others share one text
 * that follows the message's stored state. The table feeds both the binding map used for dispatch
 * and the plain description of the road, so a new pair is added there once.
 */
#include <velk/features/qr_analytics/qr_analytics_local_queries.hpp>

#include <array>
#include <string>
#include <string_view>

#include <velk/core/never_destroyed.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>
#include <velk/envelope/local_road_table.hpp>

namespace velk {

namespace {

// The text before the widget-state filter, up to the indentation of the
// filter line.
const std::string& queryHead() {
  // The order of the pieces matters: each common table expression ends in a comma that leads into
  // the next, and the widget-state head comes last so that the filter can follow it directly. Both
  // expressions written here select by ?1, the message id.
  static const detail::NeverDestroyed<std::string> text(detail::joinSQL({
      detail::MESSAGE_DATA_COLUMNS,
      "\n",
      detail::MESSAGE_DATA_FROM,
      R"SQL(analytics_data AS (
    SELECT
        qa.id                       AS analytics_message_id,
        qa.analytics_json
    FROM qr_code_analytics_messages qa
    WHERE qa.message_id = ?1
),
)SQL",
      detail::THREAD_AND_PROJECT_DATA,
      detail::MSG_PARAMS_COLUMNS,
      R"SQL(    JOIN kiv_velk_core_parameters p ON p.id = mp.parameter_id
    WHERE mp.message_id = ?1
),
)SQL",
      detail::WIDGET_STATE_HEAD,
  }));
  return *text;
}

// The text after the filter, to the final semicolon (no line break after
// it).
const std::string& queryTail() {
  // The joins decide what a missing part does. An empty analytics_data, thread_data or
  // project_data leaves the query without a row, because a cross join with nothing is empty.
  // Missing msg_params or widget_state keeps the row and gives nulls in their columns.
  static const detail::NeverDestroyed<std::string> text(detail::widgetQueryTail(
      R"SQL(    ad.analytics_message_id,
    ad.analytics_json,
    mp.parameters_json,
)SQL",
      R"SQL(CROSS JOIN analytics_data ad
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL"));
  return *text;
}

// The three fixed-state texts, built together on first use and indexed by
// the state's case.
const std::string& fixedStateSQL(AnalyticsWidgetState state) {
  // The builder is a template argument, so the texts belong to this pairing of state type and
  // builder.
  return detail::textOfState<AnalyticsWidgetState, &detail::buildAnalyticsQuerySQL>(state);
}

const std::string& messageStateSQL() {
  // Passing no state makes the filter take the message's own stored state. The static is
  // initialised once, even when several threads make the first call together.
  static const detail::NeverDestroyed<std::string> sql(detail::buildAnalyticsQuerySQL(std::nullopt));
  return *sql;
}

}  // namespace

namespace detail {

std::string buildAnalyticsQuerySQL(std::optional<AnalyticsWidgetState> state) {
  // Head and tail are the same for every state, so a change to the selected columns or joins
  // reaches all texts at once.
  return stateFilteredSQL(queryHead(), widgetStateFilter(state), queryTail());
}

}  // namespace detail

// Creating and initiating a chart both end in the state without filters, so their queries return
// the very same string.
const std::string& CreateQrChartQuery::sql() { return fixedStateSQL(AnalyticsWidgetState::previewNoAnalyticsFilters); }
const std::string& InitiateQrAnalyticsQuery::sql() {
  return fixedStateSQL(AnalyticsWidgetState::previewNoAnalyticsFilters);
}
const std::string& PreviewQrChartWithFiltersQuery::sql() {
  return fixedStateSQL(AnalyticsWidgetState::previewWithAnalyticsFilters);
}
const std::string& PublishQrChartQuery::sql() { return fixedStateSQL(AnalyticsWidgetState::resultAnalytics); }
// This action and the date range update leave the state as it is, so one text serves them in all
// three states.
const std::string& GetFilterValuesQuery::sql() { return messageStateSQL(); }
const std::string& UpdateQrChartDateRangeQuery::sql() { return messageStateSQL(); }

namespace {

using RoadState = AnalyticsWidgetState;
using RoadAction = AnalyticsActionKey;
using Entry = LocalRoadEntry<RoadState, RoadAction, AnalyticsQueryRow, AnalyticsMappedResponse>;

// The local road: every (state, action) pair with a local answer, keyed by
// the state the widget stands in after the action. An action that keeps the
// state answers in each state; an action without an entry has no local
// answer.
constexpr std::array<Entry, 10> kRoad{{
    {RoadState::previewNoAnalyticsFilters, RoadAction::initiateQrAnalytics,
     VELK_LOCAL_ROAD_TEXT(InitiateQrAnalyticsQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToInitiateQRAnalyticsResponse), RoadAction::initiateQrAnalytics},
    {RoadState::previewNoAnalyticsFilters, RoadAction::createQrChart, VELK_LOCAL_ROAD_TEXT(CreateQrChartQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToCreateQRChartResponse), RoadAction::createQrChart},
    {RoadState::previewWithAnalyticsFilters, RoadAction::previewQrChartWithFilters,
     VELK_LOCAL_ROAD_TEXT(PreviewQrChartWithFiltersQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToPreviewQRChartWithFiltersResponse), RoadAction::previewQrChartWithFilters},
    {RoadState::resultAnalytics, RoadAction::publishQrChart, VELK_LOCAL_ROAD_TEXT(PublishQrChartQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToPublishQRChartResponse), RoadAction::publishQrChart},
    {RoadState::previewNoAnalyticsFilters, RoadAction::updateQrChartDateRange,
     VELK_LOCAL_ROAD_TEXT(UpdateQrChartDateRangeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateQRChartDateRangeResponse), RoadAction::updateQrChartDateRange},
    {RoadState::previewNoAnalyticsFilters, RoadAction::getFilterValues, VELK_LOCAL_ROAD_TEXT(GetFilterValuesQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToGetFilterValuesResponse), RoadAction::getFilterValues},
    {RoadState::previewWithAnalyticsFilters, RoadAction::updateQrChartDateRange,
     VELK_LOCAL_ROAD_TEXT(UpdateQrChartDateRangeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateQRChartDateRangeResponse), RoadAction::updateQrChartDateRange},
    {RoadState::previewWithAnalyticsFilters, RoadAction::getFilterValues,
     VELK_LOCAL_ROAD_TEXT(GetFilterValuesQuery, sql), VELK_LOCAL_ROAD_MAPPER(Entry, mapToGetFilterValuesResponse),
     RoadAction::getFilterValues},
    {RoadState::resultAnalytics, RoadAction::updateQrChartDateRange,
     VELK_LOCAL_ROAD_TEXT(UpdateQrChartDateRangeQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToUpdateQRChartDateRangeResponse), RoadAction::updateQrChartDateRange},
    {RoadState::resultAnalytics, RoadAction::getFilterValues, VELK_LOCAL_ROAD_TEXT(GetFilterValuesQuery, sql),
     VELK_LOCAL_ROAD_MAPPER(Entry, mapToGetFilterValuesResponse), RoadAction::getFilterValues},
}};

}  // namespace

LocalRoadDescription detail::analyticsLocalRoad() {
  return describeLocalRoad("qr_analytics", "AnalyticsQueryRow", kRoad, true);
}

const std::unordered_map<std::string, AnalyticsSQLBinding>& analyticsSQLBindings() {
  // Four actions with one state each and two actions in three states each make the ten entries,
  // all with distinct pairs. The map stays unchanged after this first build, so the references
  // handed out below remain usable.
  static const detail::NeverDestroyed<std::unordered_map<std::string, AnalyticsSQLBinding>> bindings(
      detail::localRoadBindings<AnalyticsSQLBinding, kRoad>());
  return *bindings;
}

const AnalyticsSQLBinding& getAnalyticsSQLQueryAndMapper(AnalyticsWidgetState widgetState,
                                                         AnalyticsActionKey actionKey) {
  // The lambda only makes the error for a pair without a binding, from the composite key it is
  // given. The reference returned points into the shared map, so callers need not copy the query
  // text.
  return detail::localRoadBindingOf(analyticsSQLBindings(), widgetState, actionKey, [](std::string key) {
    return AnalyticsMapperError::missingRequiredField("Unsupported composite key: " + key);
  });
}

}  // namespace velk
