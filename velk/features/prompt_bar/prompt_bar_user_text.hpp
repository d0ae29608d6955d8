#pragma once

// The user's own prompt bar message, answered from the local database
// alone: the row of PromptBarUserTextQuery, the response and its mapper,
// which never fails.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <velk/core/json.hpp>
#include <velk/core/key_list.hpp>
#include <velk/envelope/response.hpp>
#include <velk/features/prompt_bar/prompt_bar_content.hpp>
#include <velk/features/prompt_bar/prompt_bar_json_value.hpp>
#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>

namespace velk {

// One result row, keyed by column name. The six agent user message columns
// are NULL for a message without one.
struct PromptBarUserTextRow {
  std::string projectId;
  std::string projectCreatedAt;
  std::string projectUpdatedAt;
  std::string threadId;
  std::string threadCreatedAt;
  std::string threadUpdatedAt;
  std::string messageId;
  std::string messageCreatedAt;
  std::string messageUpdatedAt;
  std::string widgetKey;
  PromptBarWidgetState widgetStateKey = PromptBarWidgetState::promptBarUserMessage;
  std::optional<std::string> agentUserMessageId;
  std::optional<std::string> userPrompt;
  std::optional<std::string> attachedActionKey;
  std::optional<std::string> attachedActionText;
  std::optional<std::string> attachedActionParameter;
  std::optional<std::string> attachedFileIdsJson;
};
VELK_CODABLE(PromptBarUserTextRow);
VELK_DECLARE_KEY_LIST(PromptBarUserTextRow);

struct PromptBarUserTextResponse {
  ActionPerformed actionPerformed;
  Project<PromptBarContent> project;
  std::map<std::string, PromptBarAnyCodable> widgets;
};
VELK_CODABLE(PromptBarUserTextResponse);

// The attached file ids of "attached_file_ids_json" without its nulls, in
// order; absent when none is left or the column does not read as a list of
// texts and nulls.
std::optional<std::vector<std::string>> parseAttachedFileIds(const PromptBarUserTextRow& row);

// The message with the prompt, the attached action and files in its
// timeline body, under the row's widget key as stored, and no widgets. The
// widget state plays no part.
PromptBarUserTextResponse mapToPromptBarUserTextResponse(const PromptBarUserTextRow& row);

}  // namespace velk
