/*
 * Binds the JSON keys of the four action sets to their members, and reads and writes the chart
 * widget whose state varies. Three of the sets begin with the same two keys and append their own,
 * so their tuples are joined in functions and handed to the record macro. Decoding picks a widget
 * type from "state" and lets that type's records read the same object; encoding visits whichever
 * alternative is held.
 */
#include <velk/features/link_shortener/link_analytics_vocabulary.hpp>

#include <velk/core/record.hpp>

namespace velk {

namespace {

// The actions that every core set begins with.
template <class R>
auto sharedCoreKeys() {
  using namespace keys;
  // Member pointers are taken from R, so a set can use this only if it declares both members under
  // exactly these names.
  return std::make_tuple(required("link_analytics_update_chart_date_range", &R::linkAnalyticsUpdateChartDateRange),
                         required("link_analytics_get_filter_values", &R::linkAnalyticsGetFilterValues));
}

const auto& previewNoFiltersKeys() {
  using R = PreviewNoLinkAnalyticsFiltersCoreActions;
  // Built on the first call and kept for the program's life, which is what allows a reference to
  // be returned.
  static const auto fields =
      std::tuple_cat(sharedCoreKeys<R>(), std::make_tuple(keys::required("link_analytics_preview_chart_with_filters",
                                                                         &R::linkAnalyticsPreviewChartWithFilters)));
  return fields;
}

const auto& previewWithFiltersKeys() {
  using R = PreviewWithLinkAnalyticsFiltersCoreActions;
  // Publish is required here, so an object without "link_analytics_publish_chart" fails to decode
  // as this set although it may fit the one above.
  static const auto fields = std::tuple_cat(
      sharedCoreKeys<R>(),
      std::make_tuple(
          keys::required("link_analytics_preview_chart_with_filters", &R::linkAnalyticsPreviewChartWithFilters),
          keys::required("link_analytics_publish_chart", &R::linkAnalyticsPublishChart)));
  return fields;
}

const auto& resultCoreKeys() {
  using R = ResultLinkAnalyticsCoreActions;
  static const auto fields = std::tuple_cat(
      sharedCoreKeys<R>(),
      std::make_tuple(keys::required("link_analytics_reveal_filter_values", &R::linkAnalyticsRevealFilterValues)));
  return fields;
}

}  // namespace

VELK_RECORD_WITH_FIELDS(PreviewNoLinkAnalyticsFiltersCoreActions, previewNoFiltersKeys())
VELK_RECORD_WITH_FIELDS(PreviewWithLinkAnalyticsFiltersCoreActions, previewWithFiltersKeys())
VELK_RECORD_WITH_FIELDS(ResultLinkAnalyticsCoreActions, resultCoreKeys())

VELK_RECORD(ResultLinkAnalyticsFollowUpActions,
            required("link_analytics_create_chart", &ResultLinkAnalyticsFollowUpActions::linkAnalyticsCreateChart))

void velkDecode(const Decoder& d, LinkAnalyticsWidget& out) {
  // The state chooses the widget type; the whole object is then read again
  // as that widget, which reads "state" once more as plain text.
  switch (d.decode<LinkAnalyticsWidgetState>("state")) {
    // Each case pairs a state with one factory: "preview_no_analytics_filters" yields variant
    // index 0, which kind() casts to Kind::previewNoFilters. There is no default, so a new state
    // needs its own case or out keeps its earlier value.
    case LinkAnalyticsWidgetState::previewNoAnalyticsFilters:
      out = LinkAnalyticsWidget::previewNoFilters(d.as<LinkAnalyticsWidget::PreviewNoFilters>());
      return;
    case LinkAnalyticsWidgetState::previewWithAnalyticsFilters:
      out = LinkAnalyticsWidget::previewWithFilters(d.as<LinkAnalyticsWidget::PreviewWithFilters>());
      return;
    case LinkAnalyticsWidgetState::resultAnalytics:
      out = LinkAnalyticsWidget::result(d.as<LinkAnalyticsWidget::Result>());
      return;
  }
}

void velkEncode(Encoder& e, const LinkAnalyticsWidget& value) {
  // The generic lambda is instantiated for each alternative, so every widget type in the variant
  // must be encodable.
  std::visit([&](const auto& widget) { e.value(widget); }, value.value);
}

}  // namespace velk
