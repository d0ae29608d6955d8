/*
 * Maps the columns of a homework helper query row to struct members, and gives the stored widget
 * action its codec from a field list shared through detail::rawWidgetActionFields. The row's key
 * list is defined here too.
 */
#include <velk/features/homework_helper/homework_helper_query_row.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

// The keys must match the column names of the query result exactly. "widget_state_key" is
// required, so the member's default, the no-content state, can't stand in for a missing one. The
// three JSON columns are optional and may be absent.
VELK_RECORD(HomeworkHelperQueryRow, required("project_id", &HomeworkHelperQueryRow::projectId),
            required("project_created_at", &HomeworkHelperQueryRow::projectCreatedAt),
            required("project_updated_at", &HomeworkHelperQueryRow::projectUpdatedAt),
            required("thread_id", &HomeworkHelperQueryRow::threadId),
            required("thread_created_at", &HomeworkHelperQueryRow::threadCreatedAt),
            required("thread_updated_at", &HomeworkHelperQueryRow::threadUpdatedAt),
            required("message_id", &HomeworkHelperQueryRow::messageId),
            required("message_created_at", &HomeworkHelperQueryRow::messageCreatedAt),
            required("message_updated_at", &HomeworkHelperQueryRow::messageUpdatedAt),
            nullAsEmpty("widget_key", &HomeworkHelperQueryRow::widgetKey),
            optional("parameters_json", &HomeworkHelperQueryRow::parametersJson),
            required("widget_state_key", &HomeworkHelperQueryRow::widgetStateKey),
            optional("param_tree_json", &HomeworkHelperQueryRow::paramTreeJson),
            optional("widget_actions_json", &HomeworkHelperQueryRow::widgetActionsJson))

VELK_RECORD_WITH_FIELDS(HomeworkHelperRawWidgetAction, detail::rawWidgetActionFields<HomeworkHelperRawWidgetAction>())

VELK_KEY_LIST(HomeworkHelperQueryRow)

}  // namespace velk
