/*
 * Ties the members of the query row and of the raw widget action to the keys they are decoded
 * from.
 */
#include <velk/features/link_shortener/link_shortener_query_row.hpp>

#include <velk/core/record.hpp>
#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

// The keys are the column names of the query's result, so renaming a column in the SQL text means
// renaming it here as well. Only link_id and the three JSON texts may be absent. widget_key uses
// nullAsEmpty because its member is a plain string, which cannot tell NULL from empty; code that
// needs that difference would have to change the member's type.
VELK_RECORD(LinkShortenerQueryRow, required("project_id", &LinkShortenerQueryRow::projectId),
            required("project_created_at", &LinkShortenerQueryRow::projectCreatedAt),
            required("project_updated_at", &LinkShortenerQueryRow::projectUpdatedAt),
            required("thread_id", &LinkShortenerQueryRow::threadId),
            required("thread_created_at", &LinkShortenerQueryRow::threadCreatedAt),
            required("thread_updated_at", &LinkShortenerQueryRow::threadUpdatedAt),
            required("message_id", &LinkShortenerQueryRow::messageId),
            required("message_created_at", &LinkShortenerQueryRow::messageCreatedAt),
            required("message_updated_at", &LinkShortenerQueryRow::messageUpdatedAt),
            nullAsEmpty("widget_key", &LinkShortenerQueryRow::widgetKey),
            required("link_shortener_message_id", &LinkShortenerQueryRow::linkShortenerMessageId),
            optional("link_id", &LinkShortenerQueryRow::linkId),
            optional("parameters_json", &LinkShortenerQueryRow::parametersJson),
            required("widget_state_key", &LinkShortenerQueryRow::widgetStateKey),
            optional("param_tree_json", &LinkShortenerQueryRow::paramTreeJson),
            optional("widget_actions_json", &LinkShortenerQueryRow::widgetActionsJson))

VELK_RECORD_WITH_FIELDS(LinkShortenerRawWidgetAction, detail::rawWidgetActionFields<LinkShortenerRawWidgetAction>())

VELK_KEY_LIST(LinkShortenerQueryRow)

}  // namespace velk
