#include <velk/features/qr_analytics/qr_analytics_builders.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <velk/core/clock.hpp>

namespace velk {

namespace {

using FilterList = std::optional<std::vector<std::string>>;

// The setting of `p` saved under a setting key; null for any other key.
// The aggregation type, the one optional setting, is handled by the caller.
std::string* settingOf(AnalyticsChartParameters& p, std::string_view key) {
  if (key == "granularity") return &p.granularity;
  if (key == "window_value") return &p.windowValue;
  if (key == "window_unit") return &p.windowUnit;
  if (key == "start_date") return &p.startDate;
  if (key == "end_date") return &p.endDate;
  if (key == "timezone") return &p.timezone;
  return nullptr;
}

// The chart data's "chart_parameters" member, read only when the stored
// text is an object holding it as an object; anything else reads as none.
struct StoredChartParameters {
  std::optional<AnalyticsChartParameters> chartParameters;
};

void velkDecode(const Decoder& d, StoredChartParameters& out) {
  d.requireObject();
  auto member = d.member("chart_parameters");
  if (member && member->type() == JsonType::object) out.chartParameters = member->as<AnalyticsChartParameters>();
}

}  // namespace

namespace detail {

AnalyticsChartParameters defaultAnalyticsChartParameters(const std::string& now) {
  return AnalyticsChartParameters{
      .granularity = std::string(AnalyticsDefaults::granularity),
      .windowValue = std::string(AnalyticsDefaults::windowValue),
      .windowUnit = std::string(AnalyticsDefaults::windowUnit),
      .startDate = now,
      .endDate = now,
      .timezone = std::string(AnalyticsDefaults::timezone),
      .aggregationType = std::string(AnalyticsDefaults::aggregationType),
      .filterCode = std::nullopt,
      .filterCountryName = std::nullopt,
      .filterCityName = std::nullopt,
      .filterDeviceType = std::nullopt,
      .filterOperatingSystem = std::nullopt,
      .filterCampaign = std::nullopt,
  };
}

AnalyticsChartParameters applySavedChartParameters(AnalyticsChartParameters defaults, const AnalyticsQueryRow& row) {
  if (!row.parametersJson) return defaults;
  // One bad pair (a missing, null or non-text value) rejects the whole
  // list. Each key's last pair decides: a setting takes its value, a filter
  // its list, or loses any earlier list when the value is no JSON array of
  // texts.
  const auto saved = readMessageParameterList(*row.parametersJson, NullParameterValue::failsTheList);
  if (!saved) return defaults;
  AnalyticsChartParameters out = std::move(defaults);
  for (const auto& [key, value] : *saved) {
    if (std::string* setting = settingOf(out, key)) {
      *setting = value;
    } else if (key == "aggregation_type") {
      out.aggregationType = value;
    } else if (FilterList* filter = detail::chartFilterList(out, key)) {
      // Setting values are taken as saved; filter values must be JSON.
      *filter = decodeJsonColumn<std::vector<std::string>>(value);
    }
  }
  return out;
}

AnalyticsChartParameters mergeAnalyticsChartParameters(AnalyticsChartParameters saved,
                                                       AnalyticsChartParameters stored) {
  auto pick = [](auto& storedValue, auto& savedValue) {
    return storedValue ? std::move(storedValue) : std::move(savedValue);
  };
  stored.aggregationType = pick(stored.aggregationType, saved.aggregationType);
  stored.filterCode = pick(stored.filterCode, saved.filterCode);
  stored.filterCountryName = pick(stored.filterCountryName, saved.filterCountryName);
  stored.filterCityName = pick(stored.filterCityName, saved.filterCityName);
  stored.filterDeviceType = pick(stored.filterDeviceType, saved.filterDeviceType);
  stored.filterOperatingSystem = pick(stored.filterOperatingSystem, saved.filterOperatingSystem);
  stored.filterCampaign = pick(stored.filterCampaign, saved.filterCampaign);
  return stored;
}

AnalyticsData emptyAnalyticsData(const std::string& now) {
  return AnalyticsData{
      .data = {},
      .dateRange = AnalyticsDateRange{.start = now, .end = now},
      .granularity = "day",
      .totalScans = 0,
      .averageScans = 0.0,
      .totalPeriods = 0,
  };
}

}  // namespace detail

AnalyticsMappedData buildAnalyticsMappedData(const AnalyticsQueryRow& row) {
  if (!row.widgetKey.empty() && !fromRawValue<AnalyticsWidgetKey>(row.widgetKey)) {
    throw AnalyticsMapperError::invalidFieldType("widget_key: unrecognized value '" + row.widgetKey + "'");
  }
  // One reading of the clock serves both default dates, so a mapping never
  // gives a chart and an empty date range a second apart.
  const std::string now = internetDateTime(Clock::now());
  AnalyticsChartParameters chartParameters =
      detail::applySavedChartParameters(detail::defaultAnalyticsChartParameters(now), row);
  AnalyticsData analytics =
      decodeJsonColumn<AnalyticsData>(row.analyticsJson).value_or(detail::emptyAnalyticsData(now));
  if (auto stored = decodeJsonColumn<StoredChartParameters>(row.analyticsJson); stored && stored->chartParameters) {
    chartParameters =
        detail::mergeAnalyticsChartParameters(std::move(chartParameters), std::move(*stored->chartParameters));
  }
  AnalyticsMappedData out{
      .content =
          AnalyticsChartContent{
              .id = row.analyticsMessageId,
              .chartParameters = chartParameters,
              .analytics = std::move(analytics),
              .filterValues = std::nullopt,
          },
      .widgetKey = AnalyticsWidgetKey::qrAnalyticsChart,
      .chartParameters = std::move(chartParameters),
  };
  return out;
}

Project<AnalyticsChartContent> buildAnalyticsProject(const AnalyticsQueryRow& row, AnalyticsWidgetKey widgetKey,
                                                     AnalyticsChartContent content) {
  return projectWithOneMessage(row, rawValue(widgetKey), std::move(content));
}

}  // namespace velk
