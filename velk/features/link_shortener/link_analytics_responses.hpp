#pragma once

// The answers of the link analytics endpoints. Each has the JSON shape of
// ActionResponse over the chart content ("project", "widgets",
// "action_performed") and is a record of its own; the widget type fixes
// which action sets are read:
//
//   response                                      widget
//   LinkAnalyticsInitiateResponse                 preview-without-filters sets
//   LinkAnalyticsCreateChartResponse              preview-without-filters sets
//   LinkAnalyticsPreviewChartWithFiltersResponse  preview-with-filters sets
//   LinkAnalyticsPublishChartResponse             result sets
//   LinkAnalyticsGetFilterValuesResponse          LinkAnalyticsWidget, by its "state"
//   LinkAnalyticsUpdateChartDateRangeResponse     LinkAnalyticsWidget, by its "state"

#include <map>
#include <string>
#include <type_traits>

#include <velk/envelope/response.hpp>
#include <velk/features/link_shortener/link_analytics_content.hpp>
#include <velk/features/link_shortener/link_analytics_vocabulary.hpp>

namespace velk {

namespace detail {
struct LinkAnalyticsInitiateResponseTag;
struct LinkAnalyticsCreateChartResponseTag;
struct LinkAnalyticsPreviewChartWithFiltersResponseTag;
struct LinkAnalyticsPublishChartResponseTag;
struct LinkAnalyticsGetFilterValuesResponseTag;
struct LinkAnalyticsUpdateChartDateRangeResponseTag;
}  // namespace detail

template <class Tag, class WidgetT>
struct LinkAnalyticsResponse {
  using WidgetType = WidgetT;
  ActionPerformed actionPerformed;
  Project<LinkAnalyticsChartContent> project;
  std::map<std::string, WidgetT> widgets;
  bool operator==(const LinkAnalyticsResponse&) const = default;
};

template <class Tag, class WidgetT>
auto velkFieldsOf(std::type_identity<LinkAnalyticsResponse<Tag, WidgetT>>) {
  return detail::actionResponseFields<LinkAnalyticsResponse<Tag, WidgetT>>();
}

using LinkAnalyticsInitiateResponse =
    LinkAnalyticsResponse<detail::LinkAnalyticsInitiateResponseTag, LinkAnalyticsWidget::PreviewNoFilters>;
using LinkAnalyticsCreateChartResponse =
    LinkAnalyticsResponse<detail::LinkAnalyticsCreateChartResponseTag, LinkAnalyticsWidget::PreviewNoFilters>;
using LinkAnalyticsPreviewChartWithFiltersResponse =
    LinkAnalyticsResponse<detail::LinkAnalyticsPreviewChartWithFiltersResponseTag,
                          LinkAnalyticsWidget::PreviewWithFilters>;
using LinkAnalyticsPublishChartResponse =
    LinkAnalyticsResponse<detail::LinkAnalyticsPublishChartResponseTag, LinkAnalyticsWidget::Result>;
using LinkAnalyticsGetFilterValuesResponse =
    LinkAnalyticsResponse<detail::LinkAnalyticsGetFilterValuesResponseTag, LinkAnalyticsWidget>;
using LinkAnalyticsUpdateChartDateRangeResponse =
    LinkAnalyticsResponse<detail::LinkAnalyticsUpdateChartDateRangeResponseTag, LinkAnalyticsWidget>;

}  // namespace velk
