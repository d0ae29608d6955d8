/*
 * Binds the fields of a transcribe result row to its column names and those of a raw widget action
 * to the shared raw-action field list, then emits the row's key list. The row's JSON columns pass
 * through here as plain text.
 */
#include <velk/features/transcribe/transcribe_query_row.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

// The names must match the columns the query returns: renaming a required column on one side alone
// makes decoding the row fail. Only the three JSON columns are optional, so a row without content,
// parameter tree or widget actions still decodes.
VELK_RECORD(TranscribeQueryRow, required("project_id", &TranscribeQueryRow::projectId),
            required("project_created_at", &TranscribeQueryRow::projectCreatedAt),
            required("project_updated_at", &TranscribeQueryRow::projectUpdatedAt),
            required("thread_id", &TranscribeQueryRow::threadId),
            required("thread_created_at", &TranscribeQueryRow::threadCreatedAt),
            required("thread_updated_at", &TranscribeQueryRow::threadUpdatedAt),
            required("message_id", &TranscribeQueryRow::messageId),
            required("message_created_at", &TranscribeQueryRow::messageCreatedAt),
            required("message_updated_at", &TranscribeQueryRow::messageUpdatedAt),
            nullAsEmpty("widget_key", &TranscribeQueryRow::widgetKey),
            required("transcribe_message_id", &TranscribeQueryRow::transcribeMessageId),
            optional("content_json", &TranscribeQueryRow::contentJson),
            required("widget_state_key", &TranscribeQueryRow::widgetStateKey),
            optional("param_tree_json", &TranscribeQueryRow::paramTreeJson),
            optional("widget_actions_json", &TranscribeQueryRow::widgetActionsJson))

VELK_RECORD_WITH_FIELDS(TranscribeRawWidgetAction, detail::rawWidgetActionFields<TranscribeRawWidgetAction>())

VELK_KEY_LIST(TranscribeQueryRow)

}  // namespace velk
