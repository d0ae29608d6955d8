/*
 * Ties the columns of a speech compose query result to the members of the row that the mappers
 * read. The key strings must equal the column names the queries return. Columns holding JSON stay
 * undecoded text at this stage, so malformed content in them does not fail the row, while the
 * state and filter keys are turned into enumerations at once.
 */
#include <velk/features/speech_compose/speech_compose_query_row.hpp>

namespace velk {

// Three rules apply: a required column must be present and not null, an optional one may be
// either, and nullAsEmpty accepts null but not absence. So a null "selected_model" gives an empty
// text, and a null "thread_id" fails the whole row.
VELK_RECORD(SpeechComposeQueryRow, required("project_id", &SpeechComposeQueryRow::projectId),
            required("project_created_at", &SpeechComposeQueryRow::projectCreatedAt),
            required("project_updated_at", &SpeechComposeQueryRow::projectUpdatedAt),
            required("thread_id", &SpeechComposeQueryRow::threadId),
            required("thread_created_at", &SpeechComposeQueryRow::threadCreatedAt),
            required("thread_updated_at", &SpeechComposeQueryRow::threadUpdatedAt),
            required("message_id", &SpeechComposeQueryRow::messageId),
            required("message_created_at", &SpeechComposeQueryRow::messageCreatedAt),
            required("message_updated_at", &SpeechComposeQueryRow::messageUpdatedAt),
            required("ai_writer_message_id", &SpeechComposeQueryRow::aiWriterMessageId),
            nullAsEmpty("selected_model", &SpeechComposeQueryRow::selectedModel),
            optional("latest_seq", &SpeechComposeQueryRow::latestSeq),
            optional("ai_writer_thread_id", &SpeechComposeQueryRow::aiWriterThreadId),
            optional("snapshot_seq", &SpeechComposeQueryRow::snapshotSeq),
            optional("snapshot_b64", &SpeechComposeQueryRow::snapshotB64),
            optional("suggestions_json", &SpeechComposeQueryRow::suggestionsJson),
            optional("parameters_json", &SpeechComposeQueryRow::parametersJson),
            optional("audio_file_id", &SpeechComposeQueryRow::audioFileId),
            required("widget_state_key", &SpeechComposeQueryRow::widgetStateKey),
            optional("param_tree_json", &SpeechComposeQueryRow::paramTreeJson),
            optional("widget_actions_json", &SpeechComposeQueryRow::widgetActionsJson),
            optional("filter_key", &SpeechComposeQueryRow::filterKey),
            optional("filter_values_json", &SpeechComposeQueryRow::filterValuesJson))

VELK_KEY_LIST(SpeechComposeQueryRow)

}  // namespace velk
