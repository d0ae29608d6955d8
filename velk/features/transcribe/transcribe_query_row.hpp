#pragma once

// The result row of the transcribe query texts, and the widget-action
// records that its widget-actions JSON column holds. The three JSON columns
// stay text until the builders and mappers read them.

#include <optional>
#include <string>
#include <vector>

#include <velk/core/enum.hpp>
#include <velk/core/key_list.hpp>
#include <velk/core/record.hpp>
#include <velk/features/transcribe/param_nodes.hpp>
#include <velk/features/transcribe/transcribe_vocabulary.hpp>

namespace velk {

// One result row, keyed by column name. The widget state is the one the
// query's filter picked; a NULL state (no widget state passed the filter)
// does not decode.
// A NULL "widget_key" reads as the empty key, which the builders take as
// the feature's own; a missing one fails.
struct TranscribeQueryRow {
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
  std::string transcribeMessageId;
  std::optional<std::string> contentJson;
  TranscribeWidgetState widgetStateKey = TranscribeWidgetState::previewNoContent;
  std::optional<std::string> paramTreeJson;
  std::optional<std::string> widgetActionsJson;
  bool operator==(const TranscribeQueryRow&) const = default;
};
VELK_CODABLE(TranscribeQueryRow);
VELK_DECLARE_KEY_LIST(TranscribeQueryRow);

// Whether a widget action is a core or a follow-up action.
enum class TranscribeActionType { core, followUp };
constexpr auto velkEnumTable(TranscribeActionType) {
  return makeEnumTable<TranscribeActionType>(
      "TranscribeActionType", {{TranscribeActionType::core, "CORE"}, {TranscribeActionType::followUp, "FOLLOW_UP"}});
}

// One widget action as the query lists it. An "action_type" that is
// missing, null, not a string or none of "CORE" and "FOLLOW_UP" reads as
// absent; the builder drops such an action.
using TranscribeRawWidgetAction = BasicRawWidgetAction<TranscribeActionType, TranscribeActionParamLink>;
VELK_CODABLE(TranscribeRawWidgetAction);

}  // namespace velk

VELK_HASH_ENUM_BY_RAW_VALUE(velk::TranscribeActionType);
