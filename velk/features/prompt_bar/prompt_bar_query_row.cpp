/*
 * Binds the column names of a query's result row to the members of `PromptBarQueryRow`, in one
 * table that also settles which columns may be absent or NULL.
 */
#include <velk/features/prompt_bar/prompt_bar_query_row.hpp>

#include <velk/core/record.hpp>

namespace velk {

namespace {
using R = PromptBarQueryRow;
}  // namespace

// The names must match the query's column names exactly. A renamed required column stops the row
// from decoding, but a renamed optional one goes unnoticed, because its member just stays empty.
// "widget_key" sits between the two: the key has to be there, while its value may be NULL.
VELK_RECORD(PromptBarQueryRow, required("project_id", &R::projectId),
            required("project_created_at", &R::projectCreatedAt), required("project_updated_at", &R::projectUpdatedAt),
            required("thread_id", &R::threadId), required("thread_created_at", &R::threadCreatedAt),
            required("thread_updated_at", &R::threadUpdatedAt), required("message_id", &R::messageId),
            required("message_created_at", &R::messageCreatedAt), required("message_updated_at", &R::messageUpdatedAt),
            nullAsEmpty("widget_key", &R::widgetKey), required("agent_ai_message_id", &R::agentAiMessageId),
            optional("content_text", &R::contentText), optional("audio_file_id", &R::audioFileId),
            optional("image_file_id", &R::imageFileId), optional("video_file_id", &R::videoFileId),
            optional("sources_json", &R::sourcesJson), optional("options_json", &R::optionsJson),
            optional("followups_json", &R::followupsJson), optional("parameters_json", &R::parametersJson),
            required("widget_state_key", &R::widgetStateKey), optional("param_tree_json", &R::paramTreeJson),
            optional("widget_actions_json", &R::widgetActionsJson), optional("engines_json", &R::enginesJson),
            required("content_type", &R::contentType))

VELK_KEY_LIST(PromptBarQueryRow)

}  // namespace velk
