// The QR analytics local road: arbitrary row objects through the row record
// and every mapper, directly and through the dispatch's bindings. The
// mappers read the row's JSON text columns (saved parameters, chart data,
// parameter tree, widget actions) themselves.
#include <fuzz/driver.hpp>
#include <fuzz/road_check.hpp>
#include <velk/features/qr_analytics/qr_analytics_local_queries.hpp>

namespace {

bool checkQrAnalyticsRoad(std::string_view input) {
  using namespace velk;
  const auto& publish =
      getAnalyticsSQLQueryAndMapper(AnalyticsWidgetState::resultAnalytics, AnalyticsActionKey::publishQrChart);
  const auto& filters = getAnalyticsSQLQueryAndMapper(AnalyticsWidgetState::previewNoAnalyticsFilters,
                                                      AnalyticsActionKey::getFilterValues);
  return fuzz::checkRoad<AnalyticsQueryRow, AnalyticsMapperError>(
      input, mapToInitiateQRAnalyticsResponse, mapToCreateQRChartResponse, mapToPreviewQRChartWithFiltersResponse,
      mapToPublishQRChartResponse, mapToGetFilterValuesResponse, mapToUpdateQRChartDateRangeResponse, publish.mapper,
      filters.mapper);
}

}  // namespace

VELK_FUZZ_TARGET(checkQrAnalyticsRoad)
