// QR analytics: the dispatch names the SQL text and the mapper for the
// widget state the chart stands in after the action and the action key.

#include <stdexcept>

#include <velk/features/qr_analytics.hpp>

#include "demo_host.hpp"

namespace {

std::string answerQrAnalytics(demo::Database& db, const std::vector<std::string>& args) {
  if (args.size() != 3) throw std::invalid_argument("expected WIDGET_STATE ACTION_KEY MESSAGE_ID");
  const auto state = velk::fromRawValue<velk::AnalyticsWidgetState>(args[0]);
  const auto action = velk::fromRawValue<velk::AnalyticsActionKey>(args[1]);
  if (!state || !action) throw std::invalid_argument("unknown widget state or action key");

  const velk::AnalyticsSQLBinding& binding = velk::getAnalyticsSQLQueryAndMapper(*state, *action);
  const auto row = velk::decode<velk::AnalyticsQueryRow>(db.singleRow(binding.query, args[2]));
  return demo::respond(binding.mapper(row));
}

const bool registered = demo::registerRoad({
    .feature = "qr_analytics",
    .usage = "WIDGET_STATE ACTION_KEY MESSAGE_ID",
    .defaultArguments = {"preview_with_analytics_filters", "get_filter_values", "analytics-message-2"},
    .answer = answerQrAnalytics,
});

}  // namespace
