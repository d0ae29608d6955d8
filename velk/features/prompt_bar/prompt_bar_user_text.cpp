/*
 * Turns one stored user message row into the response that carries it. The record tables bind
 * column names to fields: the project, thread, message and widget columns must be present, while
 * the agent user message columns may be missing. The mapper copies the prompt and the attached
 * action unchanged, gets the file ids through parseAttachedFileIds, wraps everything as a timeline
 * body and places it in a project holding that single message.
 */
#include <velk/features/prompt_bar/prompt_bar_user_text.hpp>

#include <utility>

#include <velk/core/record.hpp>
#include <velk/envelope/local_road.hpp>
#include <velk/features/prompt_bar/prompt_bar_builders.hpp>

namespace velk {

VELK_RECORD(PromptBarUserTextRow, required("project_id", &PromptBarUserTextRow::projectId),
            required("project_created_at", &PromptBarUserTextRow::projectCreatedAt),
            required("project_updated_at", &PromptBarUserTextRow::projectUpdatedAt),
            required("thread_id", &PromptBarUserTextRow::threadId),
            required("thread_created_at", &PromptBarUserTextRow::threadCreatedAt),
            required("thread_updated_at", &PromptBarUserTextRow::threadUpdatedAt),
            required("message_id", &PromptBarUserTextRow::messageId),
            required("message_created_at", &PromptBarUserTextRow::messageCreatedAt),
            required("message_updated_at", &PromptBarUserTextRow::messageUpdatedAt),
            required("widget_key", &PromptBarUserTextRow::widgetKey),
            required("widget_state_key", &PromptBarUserTextRow::widgetStateKey),
            optional("agent_user_message_id", &PromptBarUserTextRow::agentUserMessageId),
            optional("user_prompt", &PromptBarUserTextRow::userPrompt),
            optional("attached_action_key", &PromptBarUserTextRow::attachedActionKey),
            optional("attached_action_text", &PromptBarUserTextRow::attachedActionText),
            optional("attached_action_parameter", &PromptBarUserTextRow::attachedActionParameter),
            optional("attached_file_ids_json", &PromptBarUserTextRow::attachedFileIdsJson))

VELK_RECORD_WITH_FIELDS(PromptBarUserTextResponse, detail::actionPerformedFirstFields<PromptBarUserTextResponse>())

std::optional<std::vector<std::string>> parseAttachedFileIds(const PromptBarUserTextRow& row) {
  // Elements are read as optional texts so that a null among them does not make the whole list
  // unreadable: ["a", null, "b"] gives "a" and "b".
  auto ids = parsePromptBarJsonColumn<std::vector<std::optional<std::string>>>(row.attachedFileIdsJson);
  if (!ids) return std::nullopt;
  std::vector<std::string> kept;
  for (auto& id : *ids) {
    if (id) kept.push_back(std::move(*id));
  }
  // An empty list and a list of nulls both end up like a missing column, so the body never holds
  // an empty list of ids.
  if (kept.empty()) return std::nullopt;
  return kept;
}

PromptBarUserTextResponse mapToPromptBarUserTextResponse(const PromptBarUserTextRow& row) {
  PromptBarContentBody body;
  body.userPrompt = row.userPrompt;
  body.attachedActionKey = row.attachedActionKey;
  body.attachedActionText = row.attachedActionText;
  body.attachedActionParameter = row.attachedActionParameter;
  body.attachedFileIds = parseAttachedFileIds(row);
  // The action is reported under the stored key "prompt_bar_user_message"; the "ai_agent" alias is
  // not applied here. The empty braces are the widgets map.
  return PromptBarUserTextResponse{
      ActionPerformed{std::string(rawValue(PromptBarActionKeys::promptBarUserMessage)),
                      std::string(PromptBarConstants::promptBarFeatureKey)},
      projectWithOneMessage(row, row.widgetKey, PromptBarContent::makeTimeline(std::move(body))),
      {},
  };
}

VELK_KEY_LIST(PromptBarUserTextRow)

}  // namespace velk
