/*
 * Binds the column names of the writer's query result to the members of AiWriterQueryRow, and
 * gives the stored widget action its field list, so that the record codec can handle both.
 */
#include <velk/features/ai_writer/ai_writer_query_row.hpp>

#include <velk/envelope/param_tree_codec.hpp>

namespace velk {

// A column renamed in the query text must be renamed here too. The *_json columns are bound as
// plain text, so broken JSON in one does not stop the row from decoding: a "param_tree_json" of
// "[{" is kept here and turns into an absent list only in parseAiWriterParamTreeJson.
VELK_RECORD(AiWriterQueryRow, required("project_id", &AiWriterQueryRow::projectId),
            required("project_created_at", &AiWriterQueryRow::projectCreatedAt),
            required("project_updated_at", &AiWriterQueryRow::projectUpdatedAt),
            required("thread_id", &AiWriterQueryRow::threadId),
            required("thread_created_at", &AiWriterQueryRow::threadCreatedAt),
            required("thread_updated_at", &AiWriterQueryRow::threadUpdatedAt),
            required("message_id", &AiWriterQueryRow::messageId),
            required("message_created_at", &AiWriterQueryRow::messageCreatedAt),
            required("message_updated_at", &AiWriterQueryRow::messageUpdatedAt),
            nullAsEmpty("widget_key", &AiWriterQueryRow::widgetKey),
            required("ai_writer_message_id", &AiWriterQueryRow::aiWriterMessageId),
            required("selected_model", &AiWriterQueryRow::selectedModel),
            optional("snapshot_b64", &AiWriterQueryRow::snapshotB64),
            optional("snapshot_seq", &AiWriterQueryRow::snapshotSeq),
            optional("latest_seq", &AiWriterQueryRow::latestSeq),
            optional("suggestions_json", &AiWriterQueryRow::suggestionsJson),
            optional("parameters_json", &AiWriterQueryRow::parametersJson),
            required("widget_state_key", &AiWriterQueryRow::widgetStateKey),
            optional("param_tree_json", &AiWriterQueryRow::paramTreeJson),
            optional("widget_actions_json", &AiWriterQueryRow::widgetActionsJson))

VELK_RECORD_WITH_FIELDS(AiWriterRawWidgetAction, detail::rawWidgetActionFields<AiWriterRawWidgetAction>())

VELK_KEY_LIST(AiWriterQueryRow)

}  // namespace velk
