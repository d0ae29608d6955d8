#pragma once

// Rows for the QR analytics tests that build them by hand.

#include <string>
#include <string_view>

#include <velk/features/qr_analytics/qr_analytics_query_row.hpp>

namespace velk::testing {

// A row object with every project, thread and message column and an empty
// widget key, followed by `tail` (members starting with a comma).
inline std::string analyticsRowJson(std::string_view tail) {
  return R"({"project_id":"p","project_created_at":"a","project_updated_at":"b","thread_id":"t",)"
         R"("thread_created_at":"c","thread_updated_at":"d","message_id":"m","message_created_at":"e",)"
         R"("message_updated_at":"f","widget_key":"")" +
         std::string(tail) + "}";
}

// A result-state row of message "m" and analytics record "qa" without any
// JSON column.
inline AnalyticsQueryRow bareAnalyticsRow() {
  return decode<AnalyticsQueryRow>(
      analyticsRowJson(R"(,"analytics_message_id":"qa","widget_state_key":"result_analytics")"));
}

}  // namespace velk::testing
