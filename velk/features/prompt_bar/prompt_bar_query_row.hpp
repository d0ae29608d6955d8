#pragma once

// The result row of the seven prompt bar and AI chat query texts. The JSON
// columns stay text until the builders and mappers read them.

#include <optional>
#include <string>

#include <velk/core/json.hpp>
#include <velk/core/key_list.hpp>
#include <velk/features/prompt_bar/prompt_bar_vocabulary.hpp>

namespace velk {

// One result row, keyed by column name. "widget_key" must be present, but
// a NULL widget key (a message found by its widget id) reads as the empty
// text. "agent_ai_message_id" is required although nothing reads it: a
// message without an AI message is refused, not answered. A NULL widget
// state (no state passed the filter) does not decode; nor does a state or
// content type outside its enumeration. "engines_json" comes only from the
// update-model text.
struct PromptBarQueryRow {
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
  std::string agentAiMessageId;
  std::optional<std::string> contentText;
  std::optional<std::string> audioFileId;
  std::optional<std::string> imageFileId;
  std::optional<std::string> videoFileId;
  std::optional<std::string> sourcesJson;
  std::optional<std::string> optionsJson;
  std::optional<std::string> followupsJson;
  std::optional<std::string> parametersJson;
  PromptBarWidgetState widgetStateKey = PromptBarWidgetState::promptBarUserMessage;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
  std::optional<std::string> enginesJson;
  ExportContentType contentType = ExportContentType::text;
};
VELK_CODABLE(PromptBarQueryRow);
VELK_DECLARE_KEY_LIST(PromptBarQueryRow);

}  // namespace velk
