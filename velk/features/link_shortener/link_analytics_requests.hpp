#pragma once

// The requests of the link analytics endpoints. None carries "feature_key";
// the three with input carry "parameters" first, the create-chart and
// publish-chart requests have none. Keys are then "feature_action_key",
// "widget_state", "thread_id", "message_id". The record neither fills nor
// checks the action key or the state.

#include <string>
#include <tuple>
#include <type_traits>

#include <velk/core/record.hpp>
#include <velk/features/link_shortener/link_analytics_parameters.hpp>
#include <velk/features/link_shortener/link_analytics_vocabulary.hpp>

namespace velk {

namespace detail {
struct LinkAnalyticsCreateChartRequestTag;
struct LinkAnalyticsPublishChartRequestTag;
struct LinkAnalyticsGetFilterValuesRequestTag;
struct LinkAnalyticsPreviewChartWithFiltersRequestTag;
struct LinkAnalyticsUpdateChartDateRangeRequestTag;
}  // namespace detail

template <class Tag>
struct LinkAnalyticsBareRequest {
  std::string featureActionKey;
  LinkAnalyticsWidgetState widgetState = LinkAnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
  bool operator==(const LinkAnalyticsBareRequest&) const = default;
};

namespace detail {
// The keys every link analytics request ends with.
template <class R>
auto linkAnalyticsAddressFields() {
  using namespace keys;
  return std::make_tuple(required("feature_action_key", &R::featureActionKey),
                         required("widget_state", &R::widgetState), required("thread_id", &R::threadId),
                         required("message_id", &R::messageId));
}
}  // namespace detail

template <class Tag>
auto velkFieldsOf(std::type_identity<LinkAnalyticsBareRequest<Tag>>) {
  return detail::linkAnalyticsAddressFields<LinkAnalyticsBareRequest<Tag>>();
}

template <class Tag, class Parameters>
struct LinkAnalyticsRequest {
  std::string featureActionKey;
  LinkAnalyticsWidgetState widgetState = LinkAnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
  Parameters parameters;
  bool operator==(const LinkAnalyticsRequest&) const = default;
};

template <class Tag, class Parameters>
auto velkFieldsOf(std::type_identity<LinkAnalyticsRequest<Tag, Parameters>>) {
  using R = LinkAnalyticsRequest<Tag, Parameters>;
  return std::tuple_cat(std::make_tuple(keys::required("parameters", &R::parameters)),
                        detail::linkAnalyticsAddressFields<R>());
}

using LinkAnalyticsCreateChartRequest = LinkAnalyticsBareRequest<detail::LinkAnalyticsCreateChartRequestTag>;
using LinkAnalyticsPublishChartRequest = LinkAnalyticsBareRequest<detail::LinkAnalyticsPublishChartRequestTag>;
using LinkAnalyticsGetFilterValuesRequest =
    LinkAnalyticsRequest<detail::LinkAnalyticsGetFilterValuesRequestTag, GetFilterValuesParameters>;
using LinkAnalyticsPreviewChartWithFiltersRequest =
    LinkAnalyticsRequest<detail::LinkAnalyticsPreviewChartWithFiltersRequestTag, PreviewFilterParameters>;
using LinkAnalyticsUpdateChartDateRangeRequest =
    LinkAnalyticsRequest<detail::LinkAnalyticsUpdateChartDateRangeRequestTag, ChartDateRangeParameters>;

}  // namespace velk
