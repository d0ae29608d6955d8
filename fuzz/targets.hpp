#pragma once

// What each fuzz target decodes: one check per family of records that reads
// outside input. The fuzzers and the regression tests call the same checks;
// each returns whether any of its types decoded the input.

#include <map>
#include <string>
#include <string_view>

#include <fuzz/round_trip.hpp>
#include <velk/catalog/agents.hpp>
#include <velk/catalog/connectors.hpp>
#include <velk/catalog/mentions.hpp>
#include <velk/catalog/skills.hpp>
#include <velk/catalog/thinking_efforts.hpp>
#include <velk/catalog/token_usage.hpp>
#include <velk/catalog/workflows.hpp>
#include <velk/envelope/json_value.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/prompt_bar/prompt_bar_knowledge_files.hpp>
#include <velk/features/prompt_bar/prompt_bar_play_stream.hpp>
#include <velk/features/prompt_bar/prompt_bar_requests.hpp>
#include <velk/features/prompt_bar/prompt_bar_responses.hpp>
#include <velk/parts/a2ui_bindings.hpp>
#include <velk/parts/a2ui_custom_components.hpp>
#include <velk/parts/a2ui_part.hpp>
#include <velk/parts/a2ui_surface_messages.hpp>
#include <velk/parts/a2ui_values.hpp>
#include <velk/parts/hitl_response.hpp>
#include <velk/parts/interaction_line.hpp>
#include <velk/parts/part_contents.hpp>
#include <velk/sync/metadata_tables.hpp>
#include <velk/sync/model_selection.hpp>
#include <velk/sync/thread_files.hpp>

namespace velk::fuzz {

// An action set as a feature declares it: one Action per action key.
using AnyActionSet = std::map<std::string, Action<AnyCodableValue>>;

// The feature response envelope over free content and widgets, over typed
// action sets, and over the empty placeholder; with the envelope's small
// records and key types.
inline bool checkEnvelope(std::string_view input) {
  return roundTripAll<ActionResponse<AnyCodableValue, Widget<AnyCodableValue, AnyCodableValue>>,
                      ActionResponse<AnyCodableValue, Widget<AnyActionSet, AnyActionSet>>,
                      ActionResponse<EmptyCodable, Widget<EmptyCodable, EmptyCodable>>, ErrorResponse, MessageRequest,
                      AllFeatureKey, ActionPerformedKey>(input);
}

// The general JSON value on its own, at the top level and inside containers.
inline bool checkJsonValue(std::string_view input) {
  return roundTripAll<AnyCodableValue, std::vector<AnyCodableValue>, std::map<std::string, AnyCodableValue>>(input);
}

// The model selection sync: the back end's answer, and the request.
inline bool checkModelSelection(std::string_view input) {
  return roundTripAll<ModelSelectionResponse, ModelSelectionRequest>(input);
}

// The metadata tables: seven older-shape mutations, and the held row ids.
inline bool checkMetadataTables(std::string_view input) {
  return roundTripAll<MetadataTables, MetadataLocalIDs>(input);
}

// The thread-files sync: the request envelope, an answer envelope over the
// table-sync output of thread files, and a whole row as a stream line
// carries it.
inline bool checkThreadFiles(std::string_view input) {
  return roundTripAll<ThreadFilesSyncEnvelope<ThreadFilesSyncTableInput>,
                      ThreadFilesSyncEnvelope<TableSyncOutput<ThreadFile>>, ThreadFile>(input);
}

// Message parts and the A2UI model: the A2UI part content, a surface
// component, the two catalogues on their own, the bindable values of every
// instance, the small values of the native components, the plain part
// contents, the human-in-the-loop answers, and the interaction line with its
// loosely typed surface messages.
inline bool checkParts(std::string_view input) {
  return roundTripAll<A2uiPartContent, A2uiSurfaceComponent, A2uiCustomComponent, A2uiNativeComponent,
                      A2uiDynamicValue<std::string>, A2uiDynamicValue<double>, A2uiDynamicValue<bool>,
                      A2uiDynamicValue<std::vector<std::string>>, A2uiChildren, A2uiAction, A2uiIconReference, A2uiTab,
                      A2uiChoiceOption, A2uiDataTableCell, FileReferencePartContent, TextPartContent,
                      ThinkingStepPartContent, UrlPartContent, HitlResponse, InteractionLine, A2UISurfaceMessage,
                      A2UIComponent>(input);
}

// The prompt bar and the AI chat: the user-message answer with its typed and
// untyped widgets, the audio stream's events, the message content, the other
// answers, the user-message request and the knowledge-files listing.
inline bool checkPromptBar(std::string_view input) {
  return roundTripAll<PromptBarUserMessageResponse, AiChatPlayStreamEvent, PromptBarContent, PromptBarStopResponse,
                      PromptBarSelectOptionResponse, PromptBarUpdateModelResponse, PromptBarUpdateModelErrorResponse,
                      AiChatInitiateResponse, PromptBarUserMessageRequest, KnowledgeFilesResponse>(input);
}

// The catalogue's exchanges: agents, skills, thinking efforts, token usage,
// connectors and their tools, workflows and mentions, requests and answers.
inline bool checkCatalog(std::string_view input) {
  return roundTripAll<AgentsSyncRequest, AgentsSyncResponse, ThinkingEffortsTableMutationV2, SkillsSyncRequest,
                      SkillsSyncResponse, TokenUsageRecordResponse, TokenUsageSummarySyncRequest,
                      TokenUsageSummarySyncResponse, TokenUsageSyncRequest, TokenUsageSyncResponse,
                      TokenUsageDetailSyncResponse, ConnectorsSyncRequest, ConnectorsSyncResponse,
                      ManageConnectorToolsRequest, ManageConnectorToolsResponse, DisconnectConnectorResponse,
                      ConnectConnectorErrorResponse, KivoraMastraWorkflowsRequest, KivoraMastraWorkflowsResponse,
                      MentionV2, MentionDetailRequest, MentionDetailResponse>(input);
}

}  // namespace velk::fuzz
