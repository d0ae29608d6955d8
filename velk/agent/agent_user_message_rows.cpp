/*
 * Maps the rows of a user's turn to their JSON keys: the message in two forms, its parts and its
 * attached files. The part row takes its keys from the template in the header instead of a list
 * here, so a key changed there also changes the typed part rows that share it. Messages carry no
 * lists of parts or files; those rows point back through agent_user_message_id.
 */
#include <velk/agent/agent_user_message_rows.hpp>

namespace velk {

// The two message records must differ in how they treat a missing action. With no action attached,
// this one writes "attached_action_key": null, while AgentUserMessagesV4 leaves the key out.
VELK_RECORD(AgentUserMessages, required("id", &AgentUserMessages::id),
            required("message_id", &AgentUserMessages::messageId),
            required("user_prompt", &AgentUserMessages::userPrompt),
            optionalOrNull("attached_action_key", &AgentUserMessages::attachedActionKey),
            optionalOrNull("attached_action_text", &AgentUserMessages::attachedActionText),
            optionalOrNull("attached_action_parameter", &AgentUserMessages::attachedActionParameter),
            required("created_at", &AgentUserMessages::createdAt),
            required("updated_at", &AgentUserMessages::updatedAt))

VELK_RECORD(AgentUserMessagesV4, required("id", &AgentUserMessagesV4::id),
            required("message_id", &AgentUserMessagesV4::messageId),
            required("user_prompt", &AgentUserMessagesV4::userPrompt),
            optional("attached_action_key", &AgentUserMessagesV4::attachedActionKey),
            optional("attached_action_text", &AgentUserMessagesV4::attachedActionText),
            optional("attached_action_parameter", &AgentUserMessagesV4::attachedActionParameter),
            optional("channel", &AgentUserMessagesV4::channel), required("created_at", &AgentUserMessagesV4::createdAt),
            required("updated_at", &AgentUserMessagesV4::updatedAt))

VELK_RECORD_WITH_FIELDS(AgentUserMessageParts, detail::agentUserMessagePartRowFields<AgentUserMessageParts>())

VELK_RECORD(AgentUserMessageFiles, required("id", &AgentUserMessageFiles::id),
            required("agent_user_message_id", &AgentUserMessageFiles::agentUserMessageId),
            required("file_id", &AgentUserMessageFiles::fileId),
            required("created_at", &AgentUserMessageFiles::createdAt),
            required("updated_at", &AgentUserMessageFiles::updatedAt))

}  // namespace velk
