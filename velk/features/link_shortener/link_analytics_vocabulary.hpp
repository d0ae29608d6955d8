#pragma once

// The vocabulary of the link analytics chart widget: its states, its action
// keys, the action sets it carries in each state, its widget key, and the
// widget whose state is not fixed, chosen by its own "state".
//
//   state                             core                                          follow-up
//   "preview_no_analytics_filters"    PreviewNoLinkAnalyticsFiltersCoreActions     EmptyCodable
//   "preview_with_analytics_filters"  PreviewWithLinkAnalyticsFiltersCoreActions   EmptyCodable
//   "result_analytics"                ResultLinkAnalyticsCoreActions               ResultLinkAnalyticsFollowUpActions

#include <string_view>
#include <variant>

#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/link_shortener/link_analytics_parameters.hpp>

namespace velk {

// The key of the link analytics chart widget; nothing in the library
// compares it.
inline constexpr std::string_view linkAnalyticsWidgetKey = "link_analytics_chart";

enum class LinkAnalyticsWidgetState { previewNoAnalyticsFilters, previewWithAnalyticsFilters, resultAnalytics };
constexpr auto velkEnumTable(LinkAnalyticsWidgetState) {
  using enum LinkAnalyticsWidgetState;
  return makeEnumTable<LinkAnalyticsWidgetState>("LinkAnalyticsWidgetState",
                                                 {{previewNoAnalyticsFilters, "preview_no_analytics_filters"},
                                                  {previewWithAnalyticsFilters, "preview_with_analytics_filters"},
                                                  {resultAnalytics, "result_analytics"}});
}

enum class LinkAnalyticsActionKey {
  linkAnalyticsInitiate,
  linkAnalyticsUpdateChartDateRange,
  linkAnalyticsGetFilterValues,
  linkAnalyticsPreviewChartWithFilters,
  linkAnalyticsPublishChart,
  linkAnalyticsRevealFilterValues,
  linkAnalyticsCreateChart,
};
constexpr auto velkEnumTable(LinkAnalyticsActionKey) {
  using enum LinkAnalyticsActionKey;
  return makeEnumTable<LinkAnalyticsActionKey>(
      "LinkAnalyticsActionKey", {{linkAnalyticsInitiate, "link_analytics_initiate"},
                                 {linkAnalyticsUpdateChartDateRange, "link_analytics_update_chart_date_range"},
                                 {linkAnalyticsGetFilterValues, "link_analytics_get_filter_values"},
                                 {linkAnalyticsPreviewChartWithFilters, "link_analytics_preview_chart_with_filters"},
                                 {linkAnalyticsPublishChart, "link_analytics_publish_chart"},
                                 {linkAnalyticsRevealFilterValues, "link_analytics_reveal_filter_values"},
                                 {linkAnalyticsCreateChart, "link_analytics_create_chart"}});
}

// Every member of an action set is required; keys of other sets are ignored
// and not written back.
struct PreviewNoLinkAnalyticsFiltersCoreActions {
  Action<ChartDateRangeParameters> linkAnalyticsUpdateChartDateRange;
  Action<GetFilterValuesParameters> linkAnalyticsGetFilterValues;
  Action<PreviewFilterParameters> linkAnalyticsPreviewChartWithFilters;
  bool operator==(const PreviewNoLinkAnalyticsFiltersCoreActions&) const = default;
};
VELK_CODABLE(PreviewNoLinkAnalyticsFiltersCoreActions);

struct PreviewWithLinkAnalyticsFiltersCoreActions {
  Action<ChartDateRangeParameters> linkAnalyticsUpdateChartDateRange;
  Action<GetFilterValuesParameters> linkAnalyticsGetFilterValues;
  Action<PreviewFilterParameters> linkAnalyticsPreviewChartWithFilters;
  Action<EmptyCodable> linkAnalyticsPublishChart;
  bool operator==(const PreviewWithLinkAnalyticsFiltersCoreActions&) const = default;
};
VELK_CODABLE(PreviewWithLinkAnalyticsFiltersCoreActions);

struct ResultLinkAnalyticsCoreActions {
  Action<ChartDateRangeParameters> linkAnalyticsUpdateChartDateRange;
  Action<GetFilterValuesParameters> linkAnalyticsGetFilterValues;
  Action<EmptyCodable> linkAnalyticsRevealFilterValues;
  bool operator==(const ResultLinkAnalyticsCoreActions&) const = default;
};
VELK_CODABLE(ResultLinkAnalyticsCoreActions);

struct ResultLinkAnalyticsFollowUpActions {
  Action<EmptyCodable> linkAnalyticsCreateChart;
  bool operator==(const ResultLinkAnalyticsFollowUpActions&) const = default;
};
VELK_CODABLE(ResultLinkAnalyticsFollowUpActions);

// A chart widget in any of the three states. Decoding reads "state" as a
// LinkAnalyticsWidgetState (required), then the whole object as that
// state's widget; no other case is tried. Encoding writes the widget alone:
// the case is implied by the widget's own "state" text.
struct LinkAnalyticsWidget {
  using PreviewNoFilters = Widget<PreviewNoLinkAnalyticsFiltersCoreActions, EmptyCodable>;
  using PreviewWithFilters = Widget<PreviewWithLinkAnalyticsFiltersCoreActions, EmptyCodable>;
  using Result = Widget<ResultLinkAnalyticsCoreActions, ResultLinkAnalyticsFollowUpActions>;

  enum class Kind { previewNoFilters, previewWithFilters, result };

  // Alternatives in the order of Kind.
  std::variant<PreviewNoFilters, PreviewWithFilters, Result> value;

  static LinkAnalyticsWidget previewNoFilters(PreviewNoFilters widget) {
    return LinkAnalyticsWidget{decltype(value)(std::in_place_index<0>, std::move(widget))};
  }
  static LinkAnalyticsWidget previewWithFilters(PreviewWithFilters widget) {
    return LinkAnalyticsWidget{decltype(value)(std::in_place_index<1>, std::move(widget))};
  }
  static LinkAnalyticsWidget result(Result widget) {
    return LinkAnalyticsWidget{decltype(value)(std::in_place_index<2>, std::move(widget))};
  }

  Kind kind() const { return static_cast<Kind>(value.index()); }

  bool operator==(const LinkAnalyticsWidget&) const = default;
};
VELK_CODABLE(LinkAnalyticsWidget);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkAnalyticsWidgetState);
VELK_HASH_ENUM_BY_RAW_VALUE(velk::LinkAnalyticsActionKey);
