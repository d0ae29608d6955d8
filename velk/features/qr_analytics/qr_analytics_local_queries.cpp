#include <velk/features/qr_analytics/qr_analytics_local_queries.hpp>

#include <string>
#include <string_view>

#include <velk/envelope/local_road.hpp>
#include <velk/envelope/local_road_sql.hpp>

namespace velk {

namespace {

// The text before the widget-state filter, up to the indentation of the
// filter line.
const std::string& queryHead() {
  static const std::string text = detail::joinSQL({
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
  });
  return text;
}

// The text after the filter, to the final semicolon (no line break after
// it).
const std::string& queryTail() {
  static const std::string text = detail::widgetQueryTail(
      R"SQL(    ad.analytics_message_id,
    ad.analytics_json,
    mp.parameters_json,
)SQL",
      R"SQL(CROSS JOIN analytics_data ad
CROSS JOIN thread_data td
CROSS JOIN project_data pd
LEFT JOIN msg_params mp ON true
LEFT JOIN widget_state wst ON true;)SQL");
  return text;
}

// The three fixed-state texts, built together on first use and indexed by
// the state's case.
const std::string& fixedStateSQL(AnalyticsWidgetState state) {
  return detail::textOfState<AnalyticsWidgetState, &detail::buildAnalyticsQuerySQL>(state);
}

const std::string& messageStateSQL() {
  static const std::string sql = detail::buildAnalyticsQuerySQL(std::nullopt);
  return sql;
}

template <auto Mapper>
AnalyticsMappedResponse mapInto(const AnalyticsQueryRow& row) {
  return AnalyticsMappedResponse(Mapper(row));
}

}  // namespace

namespace detail {

std::string buildAnalyticsQuerySQL(std::optional<AnalyticsWidgetState> state) {
  return stateFilteredSQL(queryHead(), widgetStateFilter(state), queryTail());
}

}  // namespace detail

const std::string& CreateQrChartQuery::sql() { return fixedStateSQL(AnalyticsWidgetState::previewNoAnalyticsFilters); }
const std::string& InitiateQrAnalyticsQuery::sql() {
  return fixedStateSQL(AnalyticsWidgetState::previewNoAnalyticsFilters);
}
const std::string& PreviewQrChartWithFiltersQuery::sql() {
  return fixedStateSQL(AnalyticsWidgetState::previewWithAnalyticsFilters);
}
const std::string& PublishQrChartQuery::sql() { return fixedStateSQL(AnalyticsWidgetState::resultAnalytics); }
const std::string& GetFilterValuesQuery::sql() { return messageStateSQL(); }
const std::string& UpdateQrChartDateRangeQuery::sql() { return messageStateSQL(); }

const std::unordered_map<std::string, AnalyticsSQLBinding>& analyticsSQLBindings() {
  static const std::unordered_map<std::string, AnalyticsSQLBinding> bindings = [] {
    using S = AnalyticsWidgetState;
    using A = AnalyticsActionKey;
    std::unordered_map<std::string, AnalyticsSQLBinding> table;
    auto add = [&table](S state, A action, const std::string& query, AnalyticsMapper mapper) {
      table.emplace(detail::compositeKey(state, action), AnalyticsSQLBinding{query, mapper});
    };
    add(S::previewNoAnalyticsFilters, A::initiateQrAnalytics, InitiateQrAnalyticsQuery::sql(),
        &mapInto<mapToInitiateQRAnalyticsResponse>);
    add(S::previewNoAnalyticsFilters, A::createQrChart, CreateQrChartQuery::sql(),
        &mapInto<mapToCreateQRChartResponse>);
    add(S::previewWithAnalyticsFilters, A::previewQrChartWithFilters, PreviewQrChartWithFiltersQuery::sql(),
        &mapInto<mapToPreviewQRChartWithFiltersResponse>);
    add(S::resultAnalytics, A::publishQrChart, PublishQrChartQuery::sql(), &mapInto<mapToPublishQRChartResponse>);
    // The date-range and filter-values actions keep the state, in each state.
    for (S state : allCases<S>()) {
      add(state, A::updateQrChartDateRange, UpdateQrChartDateRangeQuery::sql(),
          &mapInto<mapToUpdateQRChartDateRangeResponse>);
      add(state, A::getFilterValues, GetFilterValuesQuery::sql(), &mapInto<mapToGetFilterValuesResponse>);
    }
    return table;
  }();
  return bindings;
}

const AnalyticsSQLBinding& getAnalyticsSQLQueryAndMapper(AnalyticsWidgetState widgetState,
                                                         AnalyticsActionKey actionKey) {
  const std::string key = detail::compositeKey(widgetState, actionKey);
  const auto& bindings = analyticsSQLBindings();
  if (auto found = bindings.find(key); found != bindings.end()) return found->second;
  throw AnalyticsMapperError::missingRequiredField("Unsupported composite key: " + key);
}

}  // namespace velk
