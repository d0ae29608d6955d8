/*
 * Binds the JSON keys of five agent chat row types to their members and marks each key required or
 * optional. In these tables optional keys go with std::optional members and required keys with
 * plain ones, so a change on one side needs the same change on the other. The same key can differ
 * between rows: icon is required for a follow-up but optional for a source.
 */
#include <velk/agent/agent_ai_message_rows.hpp>

namespace velk {

// Takes its keys from a template in the header instead of listing them, because typed part rows
// with the same field names share that table. The template builds the tuple once per row type, as
// a function-local static, and returns a reference to it. A key added there needs a matching
// member in each row type that uses it, or that type no longer compiles.
VELK_RECORD_WITH_FIELDS(AgentAiMessagesParts, detail::agentAiMessagePartRowFields<AgentAiMessagesParts>())

VELK_RECORD(AgentAiMessagesTableV2, required("id", &AgentAiMessagesTableV2::id),
            required("message_id", &AgentAiMessagesTableV2::messageId),
            required("agent_user_message_id", &AgentAiMessagesTableV2::agentUserMessageId),
            optional("content_text", &AgentAiMessagesTableV2::contentText),
            optional("audio_file_id", &AgentAiMessagesTableV2::audioFileId),
            optional("image_file_id", &AgentAiMessagesTableV2::imageFileId),
            optional("video_file_id", &AgentAiMessagesTableV2::videoFileId),
            required("created_at", &AgentAiMessagesTableV2::createdAt),
            required("updated_at", &AgentAiMessagesTableV2::updatedAt))

VELK_RECORD(AgentMessageFollowupsTableV2, required("id", &AgentMessageFollowupsTableV2::id),
            required("agent_ai_message_id", &AgentMessageFollowupsTableV2::agentAiMessageId),
            required("ordinal", &AgentMessageFollowupsTableV2::ordinal),
            required("attached_action_key", &AgentMessageFollowupsTableV2::attachedActionKey),
            required("label", &AgentMessageFollowupsTableV2::label),
            required("icon", &AgentMessageFollowupsTableV2::icon),
            required("created_at", &AgentMessageFollowupsTableV2::createdAt),
            required("updated_at", &AgentMessageFollowupsTableV2::updatedAt))

VELK_RECORD(AgentMessageOptions, required("id", &AgentMessageOptions::id),
            required("agent_ai_message_id", &AgentMessageOptions::agentAiMessageId),
            required("title", &AgentMessageOptions::title), required("label", &AgentMessageOptions::label),
            required("value", &AgentMessageOptions::value), required("created_at", &AgentMessageOptions::createdAt),
            required("updated_at", &AgentMessageOptions::updatedAt))

VELK_RECORD(AgentMessageSources, required("id", &AgentMessageSources::id),
            required("agent_ai_message_id", &AgentMessageSources::agentAiMessageId),
            optional("agent_ai_message_part_id", &AgentMessageSources::agentAiMessagePartId),
            required("title", &AgentMessageSources::title), optional("icon", &AgentMessageSources::icon),
            optional("description", &AgentMessageSources::description), required("link", &AgentMessageSources::link),
            required("created_at", &AgentMessageSources::createdAt),
            required("updated_at", &AgentMessageSources::updatedAt))

}  // namespace velk
