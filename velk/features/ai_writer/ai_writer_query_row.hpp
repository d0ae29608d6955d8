#pragma once

// The result row of the writer's query texts, keyed by column name. The
// timestamps are the texts the database holds; the four *_json columns stay
// text until the builders read them (the raw widget action below and the flat
// node records of param_nodes.hpp are what they hold).

#include <cstdint>
#include <optional>
#include <string>

#include <velk/core/key_list.hpp>
#include <velk/core/record.hpp>
#include <velk/envelope/shared_rows.hpp>
#include <velk/features/ai_writer/ai_writer_vocabulary.hpp>
#include <velk/features/ai_writer/param_nodes.hpp>

namespace velk {

// One widget action as stored. An "action_type" that is missing, null, not
// a string or none of "CORE" and "FOLLOW_UP" reads as absent; the builders
// drop such an action.
using AiWriterRawWidgetAction = BasicRawWidgetAction<ActionType, AiWriterActionParamLink>;
VELK_CODABLE(AiWriterRawWidgetAction);

// "widget_state_key" and "selected_model" are required: a row without the
// filter's widget state, or whose writer row has no model, does not decode.
// A NULL "widget_key" reads as the empty key, which the builders take as the
// writer's own; a missing one fails.
struct AiWriterQueryRow {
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
  std::string aiWriterMessageId;
  std::string selectedModel;
  std::optional<std::string> snapshotB64;
  std::optional<std::int64_t> snapshotSeq;
  std::optional<std::int64_t> latestSeq;
  std::optional<std::string> suggestionsJson;
  std::optional<std::string> parametersJson;
  AiWriterWidgetState widgetStateKey = AiWriterWidgetState::writerPreviewNoContent;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
  bool operator==(const AiWriterQueryRow&) const = default;
};
VELK_CODABLE(AiWriterQueryRow);
VELK_DECLARE_KEY_LIST(AiWriterQueryRow);

}  // namespace velk
