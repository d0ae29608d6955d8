#pragma once

// The six QR analytics mappers: each turns one AnalyticsQueryRow, decoded
// from the result of its action's SQL text (see
// qr_analytics_local_queries.hpp for the pairs), into the response the back
// end would send for the action. They check, in this order: the row's
// widget state (the four single-state mappers), the widget key, the core
// actions, and (publish only) the follow-up actions; the first failure is
// thrown as AnalyticsMapperError. A widget whose action sets do not decode
// throws the JSON reader's DecodingError. Every response holds one widget,
// under "qr_analytics_chart", and the action performed with the feature key
// "analytics_qr_code".

#include <velk/features/qr_analytics/qr_analytics_constants.hpp>
#include <velk/features/qr_analytics/qr_analytics_query_row.hpp>
#include <velk/features/qr_analytics/qr_analytics_responses.hpp>

namespace velk {

// Row state "preview_no_analytics_filters".
InitiateQRAnalyticsResponse mapToInitiateQRAnalyticsResponse(const AnalyticsQueryRow& row);
CreateQRChartResponse mapToCreateQRChartResponse(const AnalyticsQueryRow& row);
// Row state "preview_with_analytics_filters".
PreviewQRChartWithFiltersResponse mapToPreviewQRChartWithFiltersResponse(const AnalyticsQueryRow& row);
// Row state "result_analytics"; follow-up actions are required.
PublishQRChartResponse mapToPublishQRChartResponse(const AnalyticsQueryRow& row);
// Any state; the widget is the row's state's case. No follow-up actions
// are required in the result state.
GetFilterValuesResponse mapToGetFilterValuesResponse(const AnalyticsQueryRow& row);
UpdateQRChartDateRangeResponse mapToUpdateQRChartDateRangeResponse(const AnalyticsQueryRow& row);

namespace detail {
// The mapper families the local road table names: each is the mapper of its
// name, answering for the action key it is given.
InitiateQRAnalyticsResponse mapToInitiateQRAnalyticsResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports);
CreateQRChartResponse mapToCreateQRChartResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports);
PreviewQRChartWithFiltersResponse mapToPreviewQRChartWithFiltersResponse(const AnalyticsQueryRow& row,
                                                                         AnalyticsActionKey reports);
PublishQRChartResponse mapToPublishQRChartResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports);
GetFilterValuesResponse mapToGetFilterValuesResponse(const AnalyticsQueryRow& row, AnalyticsActionKey reports);
UpdateQRChartDateRangeResponse mapToUpdateQRChartDateRangeResponse(const AnalyticsQueryRow& row,
                                                                   AnalyticsActionKey reports);
}  // namespace detail

}  // namespace velk
