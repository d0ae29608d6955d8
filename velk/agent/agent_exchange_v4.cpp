#include <velk/agent/agent_exchange_v4.hpp>

#include <velk/core/record.hpp>

namespace velk {

// Each table's key is the name of the local table it speaks for.
VELK_RECORD(AiAgentRequestTables, required("kiv_velk_core_projects", &AiAgentRequestTables::kivVelkCoreProjects),
            required("kiv_velk_core_threads", &AiAgentRequestTables::kivVelkCoreThreads),
            required("kiv_velk_core_messages", &AiAgentRequestTables::kivVelkCoreMessages),
            required("agent_user_messages", &AiAgentRequestTables::agentUserMessages),
            required("agent_user_message_files", &AiAgentRequestTables::agentUserMessageFiles),
            required("agent_user_message_parts", &AiAgentRequestTables::agentUserMessageParts),
            required("agent_ai_messages_parts", &AiAgentRequestTables::agentAiMessagesParts),
            required("kiv_velk_core_widgets", &AiAgentRequestTables::kivVelkCoreWidgets),
            required("kiv_velk_core_widget_states", &AiAgentRequestTables::kivVelkCoreWidgetStates),
            required("kiv_velk_core_widget_state_transitions",
                     &AiAgentRequestTables::kivVelkCoreWidgetStateTransitions),
            required("kiv_velk_core_widget_actions", &AiAgentRequestTables::kivVelkCoreWidgetActions),
            required("kiv_velk_core_parameters", &AiAgentRequestTables::kivVelkCoreParameters),
            required("kiv_velk_core_feature_actions", &AiAgentRequestTables::kivVelkCoreFeatureActions),
            required("kiv_velk_core_action_parameters", &AiAgentRequestTables::kivVelkCoreActionParameters))

VELK_RECORD(AiAgentRequestV4, required("tables", &AiAgentRequestV4::tables))

VELK_RECORD(AiAgentResponseTables, optional("kiv_velk_core_projects", &AiAgentResponseTables::kivVelkCoreProjects),
            optional("kiv_velk_core_threads", &AiAgentResponseTables::kivVelkCoreThreads),
            optional("kiv_velk_core_messages", &AiAgentResponseTables::kivVelkCoreMessages),
            optional("agent_user_messages", &AiAgentResponseTables::agentUserMessages),
            optional("agent_user_message_parts", &AiAgentResponseTables::agentUserMessageParts),
            optional("agent_ai_messages", &AiAgentResponseTables::agentAiMessages),
            optional("agent_ai_messages_parts", &AiAgentResponseTables::agentAiMessagesParts),
            optional("agent_message_sources", &AiAgentResponseTables::agentMessageSources),
            optional("agent_message_followups", &AiAgentResponseTables::agentMessageFollowups),
            optional("agent_message_options", &AiAgentResponseTables::agentMessageOptions),
            optional("kiv_velk_core_widgets", &AiAgentResponseTables::kivVelkCoreWidgets),
            optional("kiv_velk_core_widget_states", &AiAgentResponseTables::kivVelkCoreWidgetStates),
            optional("kiv_velk_core_widget_state_transitions",
                     &AiAgentResponseTables::kivVelkCoreWidgetStateTransitions),
            optional("kiv_velk_core_widget_actions", &AiAgentResponseTables::kivVelkCoreWidgetActions),
            optional("kiv_velk_core_feature_actions", &AiAgentResponseTables::kivVelkCoreFeatureActions),
            optional("kiv_velk_core_parameters", &AiAgentResponseTables::kivVelkCoreParameters),
            optional("kiv_velk_core_action_parameters", &AiAgentResponseTables::kivVelkCoreActionParameters))

VELK_RECORD(AiAgentResponseData, required("tables", &AiAgentResponseData::tables))

VELK_RECORD(AiAgentResponseV4, required("type", &AiAgentResponseV4::type),
            required("message_id", &AiAgentResponseV4::messageId), required("data", &AiAgentResponseV4::data))

VELK_RECORD(AiAgentResumePartRow, required("id", &AiAgentResumePartRow::id),
            required("hitl_response", &AiAgentResumePartRow::hitlResponse))

VELK_RECORD(AiAgentResumePartsState, optional("upserted", &AiAgentResumePartsState::upserted),
            optional("local_ids", &AiAgentResumePartsState::localIds))

VELK_RECORD(AiAgentResumeRequestTables,
            required("agent_ai_messages_parts", &AiAgentResumeRequestTables::agentAiMessagesParts))

VELK_RECORD(AiAgentResumeRequestV4, required("tables", &AiAgentResumeRequestV4::tables))

}  // namespace velk
