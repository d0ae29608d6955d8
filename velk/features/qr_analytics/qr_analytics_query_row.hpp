#pragma once

// The result row of the QR analytics query texts, and the raw widget action
// that its widget-actions JSON column holds. Rows are made by decoding; the
// row has no equality.

#include <optional>
#include <string>

#include <velk/core/json.hpp>
#include <velk/core/key_list.hpp>
#include <velk/envelope/param_tree.hpp>
#include <velk/envelope/shared_rows.hpp>
#include <velk/features/qr_analytics/param_nodes.hpp>
#include <velk/features/qr_analytics/qr_analytics_vocabulary.hpp>

namespace velk {

// One result row of a QR analytics query, keyed by column name. Ids and
// timestamps are the texts the database holds; the four *_json columns
// stay text until the builders read them. A missing, null or unknown
// "widget_state_key" fails the row, as does a missing widget key; a NULL
// one reads as the empty key, which the builders take as their own.
struct AnalyticsQueryRow {
  std::string projectId;
  std::string projectCreatedAt;
  std::string projectUpdatedAt;
  std::string threadId;
  std::string threadCreatedAt;
  std::string threadUpdatedAt;
  std::string messageId;
  std::string messageCreatedAt;
  std::string messageUpdatedAt;
  std::string widgetKey;
  std::string analyticsMessageId;
  std::optional<std::string> analyticsJson;
  std::optional<std::string> parametersJson;
  AnalyticsWidgetState widgetStateKey = AnalyticsWidgetState::previewNoAnalyticsFilters;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
};
VELK_CODABLE(AnalyticsQueryRow);
VELK_DECLARE_KEY_LIST(AnalyticsQueryRow);

// One widget action as stored. An "action_type" that is missing, null, not
// a string or none of "CORE" and "FOLLOW_UP" reads as absent (the builder
// drops such an action); one malformed link fails the action.
using AnalyticsRawWidgetAction = BasicRawWidgetAction<ActionType, AnalyticsActionParamLink>;
VELK_CODABLE(AnalyticsRawWidgetAction);

}  // namespace velk
