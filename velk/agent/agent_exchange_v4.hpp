#pragma once

// The AI agent exchange, fourth version: the request that starts a turn, the
// answer (also the last chunk of the response stream) and the request that
// resumes a run with the user's answers. Everything travels as table sync,
// keyed by local table name.

#include <optional>
#include <string>
#include <vector>

#include <velk/agent/agent_ai_message_rows.hpp>
#include <velk/agent/agent_message_parts.hpp>
#include <velk/agent/agent_user_message_rows.hpp>
#include <velk/core/enum.hpp>
#include <velk/core/json.hpp>
#include <velk/parts/hitl_response.hpp>
#include <velk/sync/conversation_rows.hpp>
#include <velk/sync/metadata_rows.hpp>
#include <velk/sync/sync_envelope.hpp>
#include <velk/sync/threads_v2.hpp>
#include <velk/sync/widget_states_v2.hpp>

namespace velk {

// What the client holds and changed, for each of the fourteen tables of a
// turn; every table is written (a state with nothing to say as {}). AI
// message parts are sent as held ids only.
struct AiAgentRequestTables {
  ClientTableState<ProjectsTable> kivVelkCoreProjects;
  ClientTableState<ThreadsTableV4> kivVelkCoreThreads;
  ClientTableState<MessagesTableV2> kivVelkCoreMessages;
  ClientTableState<AgentUserMessages> agentUserMessages;
  ClientTableState<AgentUserMessageFiles> agentUserMessageFiles;
  ClientTableState<AgentUserMessagePart> agentUserMessageParts;
  ClientLocalIdsState agentAiMessagesParts;
  ClientTableState<WidgetsTable> kivVelkCoreWidgets;
  ClientTableState<WidgetStatesTableV2> kivVelkCoreWidgetStates;
  ClientTableState<WidgetStateTransitionsTableV2> kivVelkCoreWidgetStateTransitions;
  ClientTableState<WidgetActionsTable> kivVelkCoreWidgetActions;
  ClientTableState<ParametersTable> kivVelkCoreParameters;
  ClientTableState<FeatureActionsTableV2> kivVelkCoreFeatureActions;
  ClientTableState<ActionParametersTableV2> kivVelkCoreActionParameters;
};
VELK_CODABLE(AiAgentRequestTables);

struct AiAgentRequestV4 {
  AiAgentRequestTables tables;
};
VELK_CODABLE(AiAgentRequestV4);

// The one type of an answer, "message".
enum class AiAgentResponseType { message };
constexpr auto velkEnumTable(AiAgentResponseType) {
  return makeEnumTable<AiAgentResponseType>("AiAgentResponseType", {{AiAgentResponseType::message, "message"}});
}

// The answer's changes to the seventeen tables it may touch; a table is
// written only when present. Feature actions come before parameters here,
// the reverse of the request's order.
struct AiAgentResponseTables {
  std::optional<TableSyncOutput<ProjectsTable>> kivVelkCoreProjects;
  std::optional<TableSyncOutput<ThreadsTableV4>> kivVelkCoreThreads;
  std::optional<TableSyncOutput<MessagesTableV2>> kivVelkCoreMessages;
  std::optional<TableSyncOutput<AgentUserMessagesV4>> agentUserMessages;
  std::optional<TableSyncOutput<AgentUserMessagePart>> agentUserMessageParts;
  std::optional<TableSyncOutput<AgentAiMessagesTableV2>> agentAiMessages;
  std::optional<TableSyncOutput<AgentAiMessagePart>> agentAiMessagesParts;
  std::optional<TableSyncOutput<AgentMessageSources>> agentMessageSources;
  std::optional<TableSyncOutput<AgentMessageFollowupsTableV2>> agentMessageFollowups;
  std::optional<TableSyncOutput<AgentMessageOptions>> agentMessageOptions;
  std::optional<TableSyncOutput<WidgetsTable>> kivVelkCoreWidgets;
  std::optional<TableSyncOutput<WidgetStatesTableV2>> kivVelkCoreWidgetStates;
  std::optional<TableSyncOutput<WidgetStateTransitionsTableV2>> kivVelkCoreWidgetStateTransitions;
  std::optional<TableSyncOutput<WidgetActionsTable>> kivVelkCoreWidgetActions;
  std::optional<TableSyncOutput<FeatureActionsTableV2>> kivVelkCoreFeatureActions;
  std::optional<TableSyncOutput<ParametersTable>> kivVelkCoreParameters;
  std::optional<TableSyncOutput<ActionParametersTableV2>> kivVelkCoreActionParameters;
};
VELK_CODABLE(AiAgentResponseTables);

struct AiAgentResponseData {
  AiAgentResponseTables tables;
};
VELK_CODABLE(AiAgentResponseData);

// The answer to a turn: "type" ("message"), "message_id" and "data". It has
// no "has_more": one answer carries the whole turn.
struct AiAgentResponseV4 {
  AiAgentResponseType type{};
  std::string messageId;
  AiAgentResponseData data;
};
VELK_CODABLE(AiAgentResponseV4);

// One answered part: the part's id (as text, not read as a UUID) and the
// user's answer.
struct AiAgentResumePartRow {
  std::string id;
  HitlResponse hitlResponse;
};
VELK_CODABLE(AiAgentResumePartRow);

// The client's side of the AI message parts table when resuming: answers
// first, then held ids; nothing can be deleted.
struct AiAgentResumePartsState {
  std::optional<std::vector<AiAgentResumePartRow>> upserted;
  std::optional<std::vector<ClientLocalId>> localIds;
};
VELK_CODABLE(AiAgentResumePartsState);

struct AiAgentResumeRequestTables {
  AiAgentResumePartsState agentAiMessagesParts;
};
VELK_CODABLE(AiAgentResumeRequestTables);

// Resumes a run that stopped to ask the user something.
struct AiAgentResumeRequestV4 {
  AiAgentResumeRequestTables tables;
};
VELK_CODABLE(AiAgentResumeRequestV4);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::AiAgentResponseType);
