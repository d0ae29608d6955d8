#include <velk/features/qr_analytics/qr_analytics_responses.hpp>

#include <optional>
#include <string_view>

namespace velk {

namespace {

// One try of the filter-values union: the widget as type W, kept only when
// it decodes and its state text is `state`.
template <class W>
std::optional<W> widgetInState(const Decoder& d, std::string_view state) {
  try {
    W widget = d.as<W>();
    if (widget.state == state) return widget;
  } catch (const DecodingError&) {
  }
  return std::nullopt;
}

}  // namespace

void velkDecode(const Decoder& d, GetFilterValuesWidget& out) {
  using State = AnalyticsWidgetState;
  if (auto with = widgetInState<AnalyticsPreviewWithFiltersWidget>(d, rawValue(State::previewWithAnalyticsFilters))) {
    out = GetFilterValuesWidget::withFilters(std::move(*with));
    return;
  }
  if (auto result = widgetInState<AnalyticsResultWidget>(d, rawValue(State::resultAnalytics))) {
    out = GetFilterValuesWidget::resultAnalytics(std::move(*result));
    return;
  }
  out = GetFilterValuesWidget::noFilters(d.as<AnalyticsPreviewNoFiltersWidget>());
}

void velkEncode(Encoder& e, const GetFilterValuesWidget& value) { e.value(value.value); }

void velkDecode(const Decoder& d, AnalyticsWidget& out) {
  // The state chooses the widget type; the whole object is then read again
  // as that widget, which reads "state" once more as plain text.
  switch (d.decode<AnalyticsWidgetState>("state")) {
    case AnalyticsWidgetState::previewNoAnalyticsFilters:
      out = AnalyticsWidget::previewNoFilters(d.as<AnalyticsPreviewNoFiltersWidget>());
      return;
    case AnalyticsWidgetState::previewWithAnalyticsFilters:
      out = AnalyticsWidget::previewWithFilters(d.as<AnalyticsPreviewWithFiltersWidget>());
      return;
    case AnalyticsWidgetState::resultAnalytics: out = AnalyticsWidget::result(d.as<AnalyticsResultWidget>()); return;
  }
}

void velkEncode(Encoder& e, const AnalyticsWidget& value) { e.value(value.value); }

}  // namespace velk
