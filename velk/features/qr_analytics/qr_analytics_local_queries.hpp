#pragma once

// The QR analytics local road on the host's side: the SQL texts of the
// locally answered actions, and the dispatch from widget state and action
// key to the SQL text and the mapper that turns its result row into the
// action's response.
//
//   const auto& binding = velk::getAnalyticsSQLQueryAndMapper(
//       velk::AnalyticsWidgetState::resultAnalytics, velk::AnalyticsActionKey::publishQrChart);
//   // run binding.query on the local database with ?1 bound to the message
//   // id, decode the one result row into an AnalyticsQueryRow, then:
//   velk::AnalyticsMappedResponse response = binding.mapper(row);
//   std::string json = velk::encode(response);

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include <velk/envelope/local_road_table.hpp>
#include <velk/features/qr_analytics/qr_analytics_mappers.hpp>

namespace velk {

// The SQL texts. Each reads the message whose id is bound to ?1 (the only
// value that reaches the SQL) and yields the columns of AnalyticsQueryRow.
// Create, initiate, preview and publish fix the widget state the answer
// shows; get filter values and update date range keep the message's own
// stored state. Each text is built once, on first use.
struct CreateQrChartQuery {
  static const std::string& sql();
};
struct GetFilterValuesQuery {
  static const std::string& sql();
};
struct InitiateQrAnalyticsQuery {
  static const std::string& sql();
};
struct PreviewQrChartWithFiltersQuery {
  static const std::string& sql();
};
struct PublishQrChartQuery {
  static const std::string& sql();
};
struct UpdateQrChartDateRangeQuery {
  static const std::string& sql();
};

// The response of any QR analytics mapper; velk::encode writes the one it
// holds, std::get recovers it.
using AnalyticsMappedResponse =
    std::variant<InitiateQRAnalyticsResponse, CreateQRChartResponse, PreviewQRChartWithFiltersResponse,
                 PublishQRChartResponse, GetFilterValuesResponse, UpdateQRChartDateRangeResponse>;

// Turns the query's result row into the action's response, or throws the
// mapper's error (AnalyticsMapperError, or a DecodingError of the widget's
// action sets).
using AnalyticsMapper = AnalyticsMappedResponse (*)(const AnalyticsQueryRow& row);

// An SQL text and the mapper for its result row.
struct AnalyticsSQLBinding {
  std::string query;
  AnalyticsMapper mapper = nullptr;
};

// The bindings by composite key, one per entry of the local road table: the
// widget state's raw value, "-", and the action key's raw value. Built once,
// on first use.
const std::unordered_map<std::string, AnalyticsSQLBinding>& analyticsSQLBindings();

// The binding for a widget state and an action key. The state is the one
// the widget stands in after the action, so an action that keeps the state
// answers in each state it is offered in; docs/local-roads.md lists the
// pairs, and an action without one has no local answer. Throws
// AnalyticsMapperError::missingRequiredField ("Unsupported composite key:
// <key>") for a pair without a binding.
const AnalyticsSQLBinding& getAnalyticsSQLQueryAndMapper(AnalyticsWidgetState widgetState,
                                                         AnalyticsActionKey actionKey);

namespace detail {
// The query text whose filter fixes `state`, or takes the message's own
// stored state when there is none. Only the closed state enumeration can
// reach the text.
std::string buildAnalyticsQuerySQL(std::optional<AnalyticsWidgetState> state);

// The local road table in plain text: its pairs, texts, mappers and reported
// keys, and the row record's columns.
LocalRoadDescription analyticsLocalRoad();
}  // namespace detail

}  // namespace velk
