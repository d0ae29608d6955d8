/*
 * Maps the columns of an analytics result row, and the keys of a stored widget action, to the
 * members they are decoded into.
 */
#include <velk/features/qr_analytics/qr_analytics_query_row.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

// Each text must match a column name of the query. A row with NULL in parameters_json still
// decodes, with that member absent, while NULL in thread_id fails the whole row. Since
// widget_state_key is required, the default of its member never stands in for a missing state.
VELK_RECORD(AnalyticsQueryRow, required("project_id", &AnalyticsQueryRow::projectId),
            required("project_created_at", &AnalyticsQueryRow::projectCreatedAt),
            required("project_updated_at", &AnalyticsQueryRow::projectUpdatedAt),
            required("thread_id", &AnalyticsQueryRow::threadId),
            required("thread_created_at", &AnalyticsQueryRow::threadCreatedAt),
            required("thread_updated_at", &AnalyticsQueryRow::threadUpdatedAt),
            required("message_id", &AnalyticsQueryRow::messageId),
            required("message_created_at", &AnalyticsQueryRow::messageCreatedAt),
            required("message_updated_at", &AnalyticsQueryRow::messageUpdatedAt),
            nullAsEmpty("widget_key", &AnalyticsQueryRow::widgetKey),
            required("analytics_message_id", &AnalyticsQueryRow::analyticsMessageId),
            optional("analytics_json", &AnalyticsQueryRow::analyticsJson),
            optional("parameters_json", &AnalyticsQueryRow::parametersJson),
            required("widget_state_key", &AnalyticsQueryRow::widgetStateKey),
            optional("param_tree_json", &AnalyticsQueryRow::paramTreeJson),
            optional("widget_actions_json", &AnalyticsQueryRow::widgetActionsJson))

VELK_RECORD_WITH_FIELDS(AnalyticsRawWidgetAction, detail::rawWidgetActionFields<AnalyticsRawWidgetAction>())

VELK_KEY_LIST(AnalyticsQueryRow)

}  // namespace velk
