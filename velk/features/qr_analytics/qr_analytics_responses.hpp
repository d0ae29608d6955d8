#pragma once

// The answers of the QR analytics endpoints. Each has the JSON shape of
// ActionResponse over the chart content ("project", "widgets",
// "action_performed", all required) and is a record of its own; the widget
// type fixes which action sets are read:
//
//   response                              widget
//   InitiateQRAnalyticsResponse           no-filters preview
//   CreateQRChartResponse                 no-filters preview
//   PreviewQRChartWithFiltersResponse     with-filters preview
//   PublishQRChartResponse                result
//   GetFilterValuesResponse               GetFilterValuesWidget
//   RefreshChartDataResponse              AnalyticsWidget
//   UpdateQRChartDateRangeResponse        AnalyticsWidget
//
// Both widget unions are written as the bare widget they hold.

#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include <velk/core/json.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/qr_analytics/qr_analytics_content.hpp>
#include <velk/features/qr_analytics/qr_analytics_vocabulary.hpp>

namespace velk {

using AnalyticsPreviewNoFiltersWidget = Widget<PreviewNoAnalyticsFiltersCoreActions, EmptyCodable>;
using AnalyticsPreviewWithFiltersWidget = Widget<PreviewWithAnalyticsFiltersCoreActions, EmptyCodable>;
using AnalyticsResultWidget = Widget<ResultAnalyticsCoreActions, ResultAnalyticsFollowUpActions>;

// The widget of a filter-values answer, in whichever state it stands.
// Decoding tries the with-filters widget (kept only when its "state" is
// "preview_with_analytics_filters"), then the result widget (kept only for
// "result_analytics"), then the no-filters widget whatever its state, whose
// error is the union's error.
struct GetFilterValuesWidget {
  enum class Kind { noFilters, withFilters, resultAnalytics };

  // Alternatives in the order of Kind.
  std::variant<AnalyticsPreviewNoFiltersWidget, AnalyticsPreviewWithFiltersWidget, AnalyticsResultWidget> value;

  static GetFilterValuesWidget noFilters(AnalyticsPreviewNoFiltersWidget widget) {
    return GetFilterValuesWidget{decltype(value)(std::in_place_index<0>, std::move(widget))};
  }
  static GetFilterValuesWidget withFilters(AnalyticsPreviewWithFiltersWidget widget) {
    return GetFilterValuesWidget{decltype(value)(std::in_place_index<1>, std::move(widget))};
  }
  static GetFilterValuesWidget resultAnalytics(AnalyticsResultWidget widget) {
    return GetFilterValuesWidget{decltype(value)(std::in_place_index<2>, std::move(widget))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(GetFilterValuesWidget);

// The chart widget in any of the three states. Decoding reads "state" as an
// AnalyticsWidgetState (required), then the whole object as that state's
// widget; no other case is tried.
struct AnalyticsWidget {
  enum class Kind { previewNoFilters, previewWithFilters, result };

  // Alternatives in the order of Kind.
  std::variant<AnalyticsPreviewNoFiltersWidget, AnalyticsPreviewWithFiltersWidget, AnalyticsResultWidget> value;

  static AnalyticsWidget previewNoFilters(AnalyticsPreviewNoFiltersWidget widget) {
    return AnalyticsWidget{decltype(value)(std::in_place_index<0>, std::move(widget))};
  }
  static AnalyticsWidget previewWithFilters(AnalyticsPreviewWithFiltersWidget widget) {
    return AnalyticsWidget{decltype(value)(std::in_place_index<1>, std::move(widget))};
  }
  static AnalyticsWidget result(AnalyticsResultWidget widget) {
    return AnalyticsWidget{decltype(value)(std::in_place_index<2>, std::move(widget))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }
};
VELK_CODABLE(AnalyticsWidget);

namespace detail {
struct InitiateQRAnalyticsResponseTag;
struct CreateQRChartResponseTag;
struct PreviewQRChartWithFiltersResponseTag;
struct PublishQRChartResponseTag;
struct GetFilterValuesResponseTag;
struct RefreshChartDataResponseTag;
struct UpdateQRChartDateRangeResponseTag;
}  // namespace detail

template <class Tag, class WidgetT>
struct AnalyticsResponse {
  using WidgetType = WidgetT;
  ActionPerformed actionPerformed;
  Project<AnalyticsChartContent> project;
  std::map<std::string, WidgetT> widgets;
};

template <class Tag, class WidgetT>
auto velkFieldsOf(std::type_identity<AnalyticsResponse<Tag, WidgetT>>) {
  return detail::actionResponseFields<AnalyticsResponse<Tag, WidgetT>>();
}

using InitiateQRAnalyticsResponse =
    AnalyticsResponse<detail::InitiateQRAnalyticsResponseTag, AnalyticsPreviewNoFiltersWidget>;
using CreateQRChartResponse = AnalyticsResponse<detail::CreateQRChartResponseTag, AnalyticsPreviewNoFiltersWidget>;
using PreviewQRChartWithFiltersResponse =
    AnalyticsResponse<detail::PreviewQRChartWithFiltersResponseTag, AnalyticsPreviewWithFiltersWidget>;
using PublishQRChartResponse = AnalyticsResponse<detail::PublishQRChartResponseTag, AnalyticsResultWidget>;
using GetFilterValuesResponse = AnalyticsResponse<detail::GetFilterValuesResponseTag, GetFilterValuesWidget>;
using RefreshChartDataResponse = AnalyticsResponse<detail::RefreshChartDataResponseTag, AnalyticsWidget>;
using UpdateQRChartDateRangeResponse = AnalyticsResponse<detail::UpdateQRChartDateRangeResponseTag, AnalyticsWidget>;

}  // namespace velk
