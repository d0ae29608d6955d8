#pragma once

// The bodies the host sends for the QR analytics actions. Every request
// carries the action key and the widget state the caller passes (no
// "feature_key"), the thread id and the message id; a request with
// parameters writes "parameters" first:
//
//   request                            "parameters"
//   CreateQRChartRequest               none (a body's "parameters" is ignored)
//   GetFilterValuesRequest             AnalyticsGetFilterValuesParameters, required
//   PreviewQRChartWithFiltersRequest   AnalyticsApplyFiltersParameters, required
//   PublishQRChartRequest              AnalyticsPublishParameters, optional
//   RefreshChartDataRequest            AnalyticsRefreshParameters, optional
//   UpdateQRChartDateRangeRequest      AnalyticsDateRangeParameters, required
//
// An optional "parameters" is written only when present; missing or null
// reads as absent. A "widget_state" outside the three states fails.

#include <optional>
#include <string>

#include <velk/core/json.hpp>
#include <velk/features/qr_analytics/qr_analytics_parameters.hpp>
#include <velk/features/qr_analytics/qr_analytics_vocabulary.hpp>

namespace velk {

struct CreateQRChartRequest {
  std::string featureActionKey;
  AnalyticsWidgetState widgetState = AnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
};
VELK_CODABLE(CreateQRChartRequest);

struct GetFilterValuesRequest {
  std::string featureActionKey;
  AnalyticsWidgetState widgetState = AnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
  AnalyticsGetFilterValuesParameters parameters;
};
VELK_CODABLE(GetFilterValuesRequest);

struct PreviewQRChartWithFiltersRequest {
  std::string featureActionKey;
  AnalyticsWidgetState widgetState = AnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
  AnalyticsApplyFiltersParameters parameters;
};
VELK_CODABLE(PreviewQRChartWithFiltersRequest);

struct PublishQRChartRequest {
  std::string featureActionKey;
  AnalyticsWidgetState widgetState = AnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
  std::optional<AnalyticsPublishParameters> parameters;
};
VELK_CODABLE(PublishQRChartRequest);

struct RefreshChartDataRequest {
  std::string featureActionKey;
  AnalyticsWidgetState widgetState = AnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
  std::optional<AnalyticsRefreshParameters> parameters;
};
VELK_CODABLE(RefreshChartDataRequest);

struct UpdateQRChartDateRangeRequest {
  std::string featureActionKey;
  AnalyticsWidgetState widgetState = AnalyticsWidgetState::previewNoAnalyticsFilters;
  std::string threadId;
  std::string messageId;
  AnalyticsDateRangeParameters parameters;
};
VELK_CODABLE(UpdateQRChartDateRangeRequest);

}  // namespace velk
