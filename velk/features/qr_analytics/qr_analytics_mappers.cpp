/*
 * Turns one decoded analytics query row into the typed response of a chart action, or throws when
 * the row does not fit that action. The public mappers bind an action key and forward to the
 * overloads in detail, which do the work. Control runs from the state check, where the action
 * serves a single state, through mapRow, which builds data, actions and project, to the typed
 * widget and then to respond, which assembles the result. The widget has to be built before
 * respond is called, because respond takes over the mapped row by move.
 */
#include <velk/features/qr_analytics/qr_analytics_mappers.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <velk/features/qr_analytics/qr_analytics_builders.hpp>

namespace velk {

namespace {

using State = AnalyticsWidgetState;

// What every mapper has built once its state is checked: the mapped data,
// the assembled actions (their core part checked) and the project.
struct MappedRow {
  AnalyticsMappedData data;
  // Filled, with its core part present, in every row mapRow returns; publish relies on this when
  // it dereferences the optional.
  std::optional<AnalyticsWidgetActionsResult> actions;
  Project<AnalyticsChartContent> project;
};

void checkState(const AnalyticsQueryRow& row, State expected, const std::string& detail) {
  if (row.widgetStateKey != expected) throw AnalyticsMapperError::unexpectedWidgetState(detail);
}

// The state text of the create, preview and publish mappers' details: the
// expected state by its case name, the state got by its raw value.
std::string expectedCase(std::string_view actionKey, std::string_view caseName, const AnalyticsQueryRow& row) {
  // With the action key text "publish_qr_chart", the case name "resultAnalytics" and a row in
  // "preview_no_analytics_filters" this gives: publish_qr_chart: expected resultAnalytics, got
  // 'preview_no_analytics_filters'.
  return std::string(actionKey) + ": expected " + std::string(caseName) + ", got '" +
         std::string(rawValue(row.widgetStateKey)) + "'";
}

MappedRow mapRow(const AnalyticsQueryRow& row, std::string_view actionKey) {
  // The data comes first because its chart parameters feed the actions, and its widget key and
  // content feed the project.
  AnalyticsMappedData data = buildAnalyticsMappedData(row);
  auto actions = buildAnalyticsWidgetActionsFromRow(row, data.chartParameters, std::nullopt);
  auto project = buildAnalyticsProject(row, data.widgetKey, data.content);
  // Tested after the project is built, so an exception from one of the three builders comes before
  // this one. Both an empty result and a result without a core part end here.
  if (!actions || !actions->core) {
    throw AnalyticsMapperError::missingRequiredField(std::string(actionKey) +
                                                     " requires core widget actions but none were found");
  }
  return MappedRow{std::move(data), std::move(actions), std::move(project)};
}

template <class Response, class WidgetValue>
Response respond(std::string_view actionKey, MappedRow mapped, WidgetValue widget) {
  Response response{
      .actionPerformed = ActionPerformed{std::string(actionKey), std::string(AnalyticsConstants::featureKey)},
      .project = std::move(mapped.project),
      .widgets = {},
  };
  // emplace would leave an existing entry untouched; the map is still empty here, so the widget is
  // stored.
  response.widgets.emplace(std::string(AnalyticsConstants::defaultWidgetKey), std::move(widget));
  return response;
}

// Recovers Core and FollowUp from a widget type, so that callers name just the widget. The primary
// template has no body, so a type that is not a Widget<Core, FollowUp> fails to compile.
template <class W>
struct WidgetSets;
template <class Core, class FollowUp>
struct WidgetSets<Widget<Core, FollowUp>> {
  static Widget<Core, FollowUp> build(const AnalyticsQueryRow& row,
                                      const std::optional<AnalyticsWidgetActionsResult>& actions) {
    return buildAnalyticsTypedWidget<Core, FollowUp>(row, actions);
  }
};

template <class W>
W typedWidget(const AnalyticsQueryRow& row, const MappedRow& mapped) {
  return WidgetSets<W>::build(row, mapped.actions);
}

// The widget of a union whose alternatives stand in the order of the
// states (both GetFilterValuesWidget and AnalyticsWidget do): the row's
// state picks the alternative.
template <class Union>
Union widgetOfRowState(const AnalyticsQueryRow& row, const MappedRow& mapped) {
  using Value = decltype(Union::value);
  switch (row.widgetStateKey) {
    case State::previewWithAnalyticsFilters:
      return Union{Value(std::in_place_index<1>, typedWidget<AnalyticsPreviewWithFiltersWidget>(row, mapped))};
    case State::resultAnalytics:
      return Union{Value(std::in_place_index<2>, typedWidget<AnalyticsResultWidget>(row, mapped))};
    case State::previewNoAnalyticsFilters: break;
  }
  // Reached by the no-filters state, which breaks out of the switch, and by a value outside the
  // enumerators, so each path returns a widget.
  return Union{Value(std::in_place_index<0>, typedWidget<AnalyticsPreviewNoFiltersWidget>(row, mapped))};
}

// The response of a mapper that serves one state with one widget type.
template <class Response>
Response singleStateResponse(const AnalyticsQueryRow& row, State state, std::string_view actionKey,
                             const std::string& stateDetail) {
  // Comes before anything is built: a row in the wrong state throws here even if its core actions
  // are missing too.
  checkState(row, state, stateDetail);
  MappedRow mapped = mapRow(row, actionKey);
  auto widget = typedWidget<typename Response::WidgetType>(row, mapped);
  return respond<Response>(actionKey, std::move(mapped), std::move(widget));
}

}  // namespace

namespace detail {

// Its state detail carries no action key and names the expected state by raw value, unlike the
// mappers that use expectedCase.
InitiateQRAnalyticsResponse mapToInitiateQRAnalyticsResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports) {
  return singleStateResponse<InitiateQRAnalyticsResponse>(
      row, State::previewNoAnalyticsFilters, rawValue(reports),
      "Expected preview_no_analytics_filters, got " + std::string(rawValue(row.widgetStateKey)));
}

CreateQRChartResponse mapToCreateQRChartResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports) {
  const std::string_view actionKey = rawValue(reports);
  return singleStateResponse<CreateQRChartResponse>(row, State::previewNoAnalyticsFilters, actionKey,
                                                    expectedCase(actionKey, "previewNoAnalyticsFilters", row));
}

PreviewQRChartWithFiltersResponse mapToPreviewQRChartWithFiltersResponse(const AnalyticsQueryRow& row,
                                                                         AnalyticsActionKey reports) {
  const std::string_view actionKey = rawValue(reports);
  return singleStateResponse<PreviewQRChartWithFiltersResponse>(
      row, State::previewWithAnalyticsFilters, actionKey, expectedCase(actionKey, "previewWithAnalyticsFilters", row));
}

PublishQRChartResponse mapToPublishQRChartResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports) {
  const std::string_view actionKey = rawValue(reports);
  checkState(row, State::resultAnalytics, expectedCase(actionKey, "resultAnalytics", row));
  MappedRow mapped = mapRow(row, actionKey);
  // mapRow has already thrown if the core actions were missing, so a row lacking both parts
  // reports the core one.
  if (!mapped.actions->followUp) {
    throw AnalyticsMapperError::missingRequiredField(
        std::string(actionKey) + " requires follow_up widget actions (create_qr_chart) but none were found");
  }
  auto widget = typedWidget<AnalyticsResultWidget>(row, mapped);
  return respond<PublishQRChartResponse>(actionKey, std::move(mapped), std::move(widget));
}

GetFilterValuesResponse mapToGetFilterValuesResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports) {
  const std::string_view actionKey = rawValue(reports);
  // No state check comes first: the row's own state selects the widget below, so a result row
  // gives alternative 2.
  MappedRow mapped = mapRow(row, actionKey);
  auto widget = widgetOfRowState<GetFilterValuesWidget>(row, mapped);
  return respond<GetFilterValuesResponse>(actionKey, std::move(mapped), std::move(widget));
}

UpdateQRChartDateRangeResponse mapToUpdateQRChartDateRangeResponse(const AnalyticsQueryRow& row,
                                                                   AnalyticsActionKey reports) {
  const std::string_view actionKey = rawValue(reports);
  MappedRow mapped = mapRow(row, actionKey);
  auto widget = widgetOfRowState<AnalyticsWidget>(row, mapped);
  return respond<UpdateQRChartDateRangeResponse>(actionKey, std::move(mapped), std::move(widget));
}

}  // namespace detail

// The key bound here ends up in actionPerformed and in the missing-actions error text.
InitiateQRAnalyticsResponse mapToInitiateQRAnalyticsResponse(const AnalyticsQueryRow& row) {
  return detail::mapToInitiateQRAnalyticsResponse(row, AnalyticsActionKey::initiateQrAnalytics);
}
CreateQRChartResponse mapToCreateQRChartResponse(const AnalyticsQueryRow& row) {
  return detail::mapToCreateQRChartResponse(row, AnalyticsActionKey::createQrChart);
}
PreviewQRChartWithFiltersResponse mapToPreviewQRChartWithFiltersResponse(const AnalyticsQueryRow& row) {
  return detail::mapToPreviewQRChartWithFiltersResponse(row, AnalyticsActionKey::previewQrChartWithFilters);
}
PublishQRChartResponse mapToPublishQRChartResponse(const AnalyticsQueryRow& row) {
  return detail::mapToPublishQRChartResponse(row, AnalyticsActionKey::publishQrChart);
}
GetFilterValuesResponse mapToGetFilterValuesResponse(const AnalyticsQueryRow& row) {
  return detail::mapToGetFilterValuesResponse(row, AnalyticsActionKey::getFilterValues);
}
UpdateQRChartDateRangeResponse mapToUpdateQRChartDateRangeResponse(const AnalyticsQueryRow& row) {
  return detail::mapToUpdateQRChartDateRangeResponse(row, AnalyticsActionKey::updateQrChartDateRange);
}

}  // namespace velk
